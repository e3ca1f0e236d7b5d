/*
 * Carries out the window's file actions between the dialogs, the model and the document. The model
 * holds the board and the file it belongs to; the document is brought up to date from it to answer
 * whether there are unsaved changes and what the title says. Actions that replace the board pass
 * MayDiscardChanges first, change the model next and end in BoardEdited, which refreshes document
 * and title. Boards are compared as text written without path marks, so a new search result alone
 * is no change.
 */
#include "BoardFiles.h"

#include "files/BoardFile.h"
#include "files/FileWriter.h"
#include "formats/BoardText.h"
#include "formats/PngWriter.h"
#include "plate/PlateModel.h"
#include "plate/ReasonTexts.h"
#include "plate/WindowTexts.h"

#include "Language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace vantrel {

namespace {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString FileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Takes the size of the shown board and the same writer settings as BoardFileText, so that the two
// texts can be compared directly.
std::string DefaultBoardText(const TBoard& shown)
{
    TBoard fresh;
    fresh.MakeDefault(shown.RowCount, shown.ColCount);
    return WriteBoard(fresh, TPathMarks::Omitted);
}

} // namespace

// Window and model are kept as references and must outlive this object.
TBoardFiles::TBoardFiles(QWidget& window, TPlateModel& model)
    : window_(window)
    , model_(model)
{
}

// The question about unsaved changes comes before the file dialog, so cancelling it ends the
// action without a file being chosen.
void TBoardFiles::OpenBoard()
{
    if (!MayDiscardChanges())
        return;
    if (const auto path = dialogs_->AskOpenPath(&window_, QString::fromStdString(document_.Path())))
        OpenBoardFile(*path);
}

void TBoardFiles::NewBoard()
{
    if (!MayDiscardChanges())
        return;
    model_.LoadDefaultBoard();
    BoardEdited();
}

// The result tells MayDiscardChanges whether the board was really written. A board without a file
// takes the way through SaveBoardAs, where a cancelled dialog also gives false.
bool TBoardFiles::SaveBoard()
{
    if (!document_.HasFile())
        return SaveBoardAs();
    return SaveBoardFile(QString::fromStdString(document_.Path()));
}

bool TBoardFiles::SaveBoardAs()
{
    const auto path = dialogs_->AskSavePath(&window_, QString::fromStdString(document_.Path()));
    return path && SaveBoardFile(*path);
}

void TBoardFiles::ExportPicture()
{
    QString suggested;
    if (document_.HasFile()) {
        const QFileInfo board(QString::fromStdString(document_.Path()));
        // Only the last suffix is replaced: maze.v2.txt suggests maze.v2.png in the same folder.
        // Without a file the suggestion stays empty.
        suggested = board.absolutePath() + QLatin1Char('/') + board.completeBaseName() + QStringLiteral(".png");
    }
    if (const auto path = dialogs_->AskPicturePath(&window_, suggested))
        ExportPictureFile(*path);
}

bool TBoardFiles::OpenBoardFile(const QString& path)
{
    // Reading goes into a local board, so a file that fails halfway leaves the model as it was.
    TBoard board;
    if (!ReadBoardFile(path, board))
        return false;
    ShowOpenedBoard(board, path);
    return true;
}

bool TBoardFiles::ReadBoardFile(const QString& path, TBoard& board)
{
    const TReadRule regularOnly{TSpecialFiles::Refused, {}};
    const auto error = LoadBoardFile(LocalPath(path), model_.Board.RowCount, model_.Board.ColCount, board, regularOnly);
    if (error)
        dialogs_->ShowError(&window_,
            QString::fromStdString(BoardOpenFailedText(FileNameOf(path).toStdString(), WindowErrorText(*error))));
    return !error;
}

bool TBoardFiles::SaveBoardFile(const QString& path)
{
    // The qualified name is needed: inside the class, SaveBoardFile alone would find this method
    // and not the free function.
    if (const auto error = vantrel::SaveBoardFile(LocalPath(path), model_.Board, TSpecialFiles::Refused)) {
        dialogs_->ShowError(&window_,
            WindowText("Das Brett „%1“ kann nicht gespeichert werden:").arg(FileNameOf(path)) + QLatin1Char('\n')
                + QString::fromStdString(WindowReasonText(*error)));
        return false;
    }
    // The model must learn the new file before BoardEdited runs, because BoardEdited takes the
    // document's file from the model.
    model_.BoardSaved({LocalPath(path), BoardFileText()});
    BoardEdited();
    return true;
}

bool TBoardFiles::ExportPictureFile(const QString& path)
{
    const TBitmap& picture = model_.BoardBitmap;
    const auto error = WriteFileSafely(
        LocalPath(path), [&picture](const TByteSink& sink) { return WritePng(picture, sink); }, TSpecialFiles::Refused);
    if (!error)
        return true;
    dialogs_->ShowError(&window_,
        WindowText("Das Bild „%1“ kann nicht gespeichert werden:").arg(FileNameOf(path)) + QLatin1Char('\n')
            + QString::fromStdString(WindowReasonText(*error)));
    return false;
}

void TBoardFiles::ShowOpenedBoard(const TBoard& board, const QString& path)
{
    // The text stored with the path is written anew from the board, not copied from the file, so
    // differences in the file's layout alone do not make the board look edited.
    model_.LoadBoard(board, {LocalPath(path), WriteBoard(board, TPathMarks::Omitted)});
    BoardEdited();
}

bool TBoardFiles::MayDiscardChanges()
{
    if (!document_.Modified())
        return true;
    switch (dialogs_->AskToSave(&window_, QString::fromStdString(document_.Name()))) {
    case TSaveAnswer::Save:
        return SaveBoard();
    case TSaveAnswer::Discard:
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    return false;
}

// Has to follow each change to the model's board or file; otherwise MayDiscardChanges would judge
// by an old text. The file is set before the text.
void TBoardFiles::BoardEdited()
{
    document_.SetFile(model_.BoardFile());
    document_.BoardChanged(BoardFileText());
    ShowTitle();
}

std::optional<QString> TBoardFiles::DroppedFile(const QMimeData* data)
{
    // The order of the tests matters: data may be null, and constFirst needs a list that is not
    // empty.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return std::nullopt;
    return data->urls().constFirst().toLocalFile();
}

void TBoardFiles::OpenDroppedFile(const QString& path)
{
    if (MayDiscardChanges())
        OpenBoardFile(path);
}

QString TBoardFiles::KeptBoardPath()
{
    // An unset variable gives an empty string, which is not an absolute path either, so it leads
    // to the same default folder.
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    // XDG state folders are absolute; a relative one is ignored, as freedesktop.org says.
    if (!QDir::isAbsolutePath(stateHome))
        stateHome = QDir::homePath() + QStringLiteral("/.local/state");
    return stateHome + QStringLiteral("/vantrel/kept-board.txt");
}

void TBoardFiles::KeepHandDrawnBoard()
{
    // Returning here writes nothing, so a board kept earlier stays in place. Otherwise the one
    // kept file is written over.
    if (document_.HasFile() || BoardFileText() == DefaultBoardText(model_.Board))
        return;
    const QString path = KeptBoardPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const auto error = vantrel::SaveBoardFile(LocalPath(path), model_.Board, TSpecialFiles::Refused))
        dialogs_->ShowError(&window_,
            WindowText("Das von Hand gezeichnete Brett kann nicht aufbewahrt werden:") + QLatin1Char('\n')
                + QString::fromStdString(WindowReasonText(*error)));
}

void TBoardFiles::RestoreKeptBoard()
{
    if (!MayDiscardChanges())
        return;
    const QString path = KeptBoardPath();
    if (!QFileInfo::exists(path)) {
        dialogs_->ShowError(&window_, WindowText("Es ist kein von Hand gezeichnetes Brett aufbewahrt."));
        return;
    }
    TBoard board;
    if (!ReadBoardFile(path, board))
        return;
    // Loaded without a path, unlike in ShowOpenedBoard, so that a later save asks for a file and
    // does not write to the kept one.
    model_.LoadBoard(board);
    BoardEdited();
}

void TBoardFiles::ShowTitle()
{
    const QString title = QString::fromStdString(document_.Title());
    // BoardEdited comes here after each edit, so the window is touched only when the title
    // differs.
    if (window_.windowTitle() != title)
        window_.setWindowTitle(title);
}

std::string TBoardFiles::BoardFileText() const
{
    return WriteBoard(model_.Board, TPathMarks::Omitted);
}

} // namespace vantrel
