/*
 * Asks for the paths of boards and pictures and shows questions, errors and help, each in a modal
 * dialog that returns once it is answered. The three path questions differ only in title, filter,
 * suffix and direction, and share AskPath. It remembers the folder of the last accepted file for
 * boards and pictures alike, so a picture saved elsewhere also moves where the next dialog without
 * a current path starts.
 */
#include "FileDialogs.h"

#include "Language.h"
#include "program/ProgramVersion.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace vantrel {

namespace {

QString BoardFilter()
{
    return WindowText("Bretter (*.txt);;Alle Dateien (*)");
}

QString PictureFilter()
{
    return WindowText("PNG-Bilder (*.png);;Alle Dateien (*)");
}

} // namespace

std::optional<QString> TFileDialogs::AskOpenPath(QWidget* parent, const QString& currentPath)
{
    return AskPath(parent, WindowText("Brett öffnen"), BoardFilter(), QStringLiteral("txt"), currentPath, false);
}

std::optional<QString> TFileDialogs::AskSavePath(QWidget* parent, const QString& currentPath)
{
    return AskPath(
        parent, WindowText("Brett speichern unter"), BoardFilter(), QStringLiteral("txt"), currentPath, true);
}

std::optional<QString> TFileDialogs::AskPicturePath(QWidget* parent, const QString& suggestedPath)
{
    return AskPath(parent, WindowText("Bild speichern"), PictureFilter(), QStringLiteral("png"), suggestedPath, true);
}

TSaveAnswer TFileDialogs::AskToSave(QWidget* parent, const QString& fileName)
{
    // A translation of the question must keep %1, the place the file name goes.
    QMessageBox question(QMessageBox::Question, QString::fromLatin1(ProgramTitle),
        WindowText("Das Brett „%1“ wurde geändert. Änderungen speichern?").arg(fileName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    question.setDefaultButton(QMessageBox::Save);
    // Qt words the buttons after the desktop ("Schließen ohne zu Speichern"
    // under GNOME): these are the words the help promises everywhere.
    question.button(QMessageBox::Save)->setText(WindowText("Speichern"));
    question.button(QMessageBox::Discard)->setText(WindowText("Verwerfen"));
    question.button(QMessageBox::Cancel)->setText(WindowText("Abbrechen"));
    const auto answer = static_cast<QMessageBox::StandardButton>(question.exec());
    if (answer == QMessageBox::Save)
        return TSaveAnswer::Save;
    if (answer == QMessageBox::Discard)
        return TSaveAnswer::Discard;
    // Escape and closing the box arrive here as well, so only a press of the middle choice answers
    // Discard.
    return TSaveAnswer::Cancel;
}

void TFileDialogs::ShowError(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QString::fromLatin1(ProgramTitle), text);
}

void TFileDialogs::ShowHelp(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, WindowText("Bedienung"), text);
}

// Runs the dialog set up for opening or saving; a cancelled one gives nothing and leaves
// lastFolder_ as it was.
std::optional<QString> TFileDialogs::AskPath(QWidget* parent, const QString& title, const QString& filter,
    const QString& suffix, const QString& currentPath, bool saving)
{
    QFileDialog dialog(parent, title);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    if (saving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A file to save need not exist yet, while one to open must.
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!currentPath.isEmpty()) {
        // The path is made absolute first: "/a/b.txt" starts in "/a", and a bare "b.txt" in the
        // working directory, not in lastFolder_.
        dialog.setDirectory(QFileInfo(currentPath).absolutePath());
        if (saving)
            dialog.selectFile(QFileInfo(currentPath).fileName());
    } else if (!lastFolder_.isEmpty())
        dialog.setDirectory(lastFolder_);
    else
        dialog.setDirectory(QDir::currentPath());
    // The check for an empty selection guards constFirst(), which needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder_ = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace vantrel
