#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace vantrel {

enum class TSaveAnswer {
    Save,
    Discard,
    Cancel,
};

// The questions and messages of board files and pictures. Tests put their
// own answers in its place.
class TFileDialogs {
public:
    virtual ~TFileDialogs() = default;

    // The file to open, or nothing when the person cancels. Starts in the
    // folder of the current file, else in the folder used last.
    virtual std::optional<QString> AskOpenPath(QWidget* parent, const QString& currentPath);
    // Where to save the board, proposing the current file; ".txt" is added
    // to a name without a suffix.
    virtual std::optional<QString> AskSavePath(QWidget* parent, const QString& currentPath);
    // Where to save the picture, proposing the suggested path; ".png" is
    // added to a name without a suffix.
    virtual std::optional<QString> AskPicturePath(QWidget* parent, const QString& suggestedPath);
    virtual TSaveAnswer AskToSave(QWidget* parent, const QString& fileName);
    virtual void ShowError(QWidget* parent, const QString& text);
    virtual void ShowHelp(QWidget* parent, const QString& text);

private:
    std::optional<QString> AskPath(QWidget* parent, const QString& title, const QString& filter, const QString& suffix,
        const QString& currentPath, bool saving);
    // Remembered for the program's run only: nothing is stored.
    QString lastFolder_;
};

} // namespace vantrel
