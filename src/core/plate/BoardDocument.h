#pragma once

#include <optional>
#include <string>

namespace vantrel {

// The file a board belongs to, if any, and the board's file text as that
// file held it when last opened or saved.
struct TBoardFileState {
    std::optional<std::string> Path;
    std::string SavedText;
    bool operator==(const TBoardFileState&) const = default;
};

// The file the board on the screen belongs to, if any, and whether the
// board differs from what that file holds. Boards are compared by their
// file text, so an edit that is undone by hand leaves nothing to save.
class TBoardDocument {
public:
    bool HasFile() const { return file_.Path.has_value(); }
    // The file's path as it was opened or saved; empty without one.
    std::string Path() const { return file_.Path.value_or(std::string()); }
    const TBoardFileState& File() const { return file_; }
    // The last part of the path.
    std::string Name() const;
    bool Modified() const { return HasFile() && currentText_ != file_.SavedText; }
    // "NAME – Vantrel Pathfinding", with '*' before NAME while modified;
    // the program's name alone without a file.
    std::string Title() const;

    // The board now shows what the file holds: after opening or saving it.
    void Attach(const std::string& path, const std::string& boardText);
    // The board belongs to this file, as the model has it after opening,
    // saving, undo or redo.
    void SetFile(TBoardFileState file);
    // The board's file text after an edit.
    void BoardChanged(const std::string& boardText);

private:
    TBoardFileState file_;
    std::string currentText_;
};

} // namespace vantrel
