/*
 * Sets the locale and installs the translations, then turns German window texts into the chosen
 * language. UseLanguage hands TranslatedByQt to SetTranslation, and WindowText goes through
 * Translated, so a text fetched before UseLanguage does not change afterwards.
 */
#include "Language.h"

#include "plate/WindowLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <iostream>
#include <string>

namespace vantrel {

namespace {

bool LoadFrom(QCoreApplication& application, const QString& name, const QStringList& folders)
{
    // The application owns the translator, which must outlive this call: installing it does not
    // copy it.
    auto* const translator = new QTranslator(&application);
    for (const QString& folder : folders) {
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    std::cerr << "vantrel: cannot load the translation " << name.toStdString() << " from "
              << folders.join(QStringLiteral(", ")).toStdString() << '\n';
    return false;
}

// The window's texts are found by their German words: what has no
// translation stays German.
std::string TranslatedByQt(std::string_view german)
{
    // The view need not end in a null character, which qtTrId needs, hence the copy.
    return qtTrId(std::string(german).c_str()).toStdString();
}

} // namespace

QStringList ProgramTranslationFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + QStringLiteral("/../share/vantrel/translations"),
        programFolder + QStringLiteral("/translations")};
}

std::optional<TLanguage> LanguageNamed(std::string_view name)
{
    // The match is exact: "DE" or "de_DE" gives nothing.
    if (name == "de")
        return TLanguage::German;
    if (name == "en")
        return TLanguage::English;
    return std::nullopt;
}

void UseLanguage(QCoreApplication& application, TLanguage language, const QStringList& folders)
{
    const QStringList qtFolder{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    if (language == TLanguage::German) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        LoadFrom(application, QStringLiteral("qtbase_de"), qtFolder);
        SetTranslation(nullptr);
        return;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // TranslatedByQt is set only once its file is loaded; the English locale stays set either way.
    if (LoadFrom(application, QStringLiteral("vantrel_en"), folders))
        SetTranslation(&TranslatedByQt);
}

QString WindowText(std::string_view german)
{
    return QString::fromStdString(Translated(german));
}

} // namespace vantrel
