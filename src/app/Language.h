#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

class QCoreApplication;

namespace vantrel {

// The window's language: German, whatever the system's, unless asked.
enum class TLanguage {
    German,
    English,
};

// "de" or "en", as --language takes it.
std::optional<TLanguage> LanguageNamed(std::string_view name);

// Where the window's translations are: installed under
// share/vantrel/translations beside bin/, or in the build folder beside the
// program.
QStringList ProgramTranslationFolders();

// Before any window: Qt's own dialogs and the window's texts in the
// language, and the locale that the dialogs word dates and sizes in.
// German needs Qt's own translations only, the window's texts being German;
// English needs the window's translation from the first of the folders that
// has it. Says on standard error what it could not load.
void UseLanguage(
    QCoreApplication& application, TLanguage language, const QStringList& folders = ProgramTranslationFolders());

// A German window text, Marked or literal, in the window's language.
QString WindowText(std::string_view german);

} // namespace vantrel
