#pragma once

#include "FileDialogs.h"
#include "plate/BoardDocument.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

class QMimeData;
class QWidget;

namespace vantrel {

class TBoard;
class TPlateModel;

// The window's board files: opening, saving, exporting the picture, a file
// dropped on the window and the question about unsaved changes. The window's
// title names the file and whether the board differs from it.
class TBoardFiles {
public:
    // The window is the dialogs' parent and shows the title.
    TBoardFiles(QWidget& window, TPlateModel& model);

    const TBoardDocument& Document() const { return document_; }
    TFileDialogs& Dialogs() { return *dialogs_; }
    // Tests answer the dialogs with their own.
    void SetDialogs(std::unique_ptr<TFileDialogs> dialogs) { dialogs_ = std::move(dialogs); }

    // The keys' actions: each asks for the file first.
    void OpenBoard();
    // The board the program starts with, once unsaved changes may go; it
    // belongs to no file.
    void NewBoard();
    bool SaveBoard();
    bool SaveBoardAs();
    void ExportPicture();
    // What they do once the file is chosen. Opening asks nothing; a file
    // that cannot be read or written gets a message and changes nothing.
    bool OpenBoardFile(const QString& path);
    bool SaveBoardFile(const QString& path);
    bool ExportPictureFile(const QString& path);
    // Shows a board read elsewhere as the board of that file.
    void ShowOpenedBoard(const TBoard& board, const QString& path);
    // Asks whether to save unsaved changes of the open file; false when
    // the person cancels or saving fails.
    bool MayDiscardChanges();
    // The board on the screen changed.
    void BoardEdited();

    // The one local file being dragged or dropped, or nothing.
    static std::optional<QString> DroppedFile(const QMimeData* data);
    // Opens a dropped file once unsaved changes may go.
    void OpenDroppedFile(const QString& path);

    // Where a board drawn by hand on the default board is kept when the
    // window closes: $XDG_STATE_HOME/vantrel, by default ~/.local/state/vantrel.
    static QString KeptBoardPath();
    // Keeps the board, without a question, when it belongs to no file and
    // differs from the default board; says so when it cannot be written.
    void KeepHandDrawnBoard();
    // Brings the kept board back, belonging to no file, once unsaved
    // changes may go. One step to undo.
    void RestoreKeptBoard();

private:
    // Reads a board of the window's size from a regular file; a file that
    // cannot be read gets a message.
    bool ReadBoardFile(const QString& path, TBoard& board);
    void ShowTitle();
    std::string BoardFileText() const;

    QWidget& window_;
    TPlateModel& model_;
    std::unique_ptr<TFileDialogs> dialogs_ = std::make_unique<TFileDialogs>();
    TBoardDocument document_;
};

} // namespace vantrel
