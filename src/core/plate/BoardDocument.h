#pragma once

#include <optional>
#include <string>

namespace vantrel {

// The file the board on the screen belongs to, if any, and whether the
// board differs from what that file holds. Boards are compared by their
// file text, so an edit that is undone by hand leaves nothing to save.
class TBoardDocument {
public:
    bool HasFile() const { return path_.has_value(); }
    // The file's path as it was opened or saved; empty without one.
    std::string Path() const { return path_.value_or(std::string()); }
    // The last part of the path.
    std::string Name() const;
    bool Modified() const { return HasFile() && currentText_ != savedText_; }
    // "NAME – Vantrel Pathfinding", with '*' before NAME while modified;
    // the program's name alone without a file.
    std::string Title() const;

    // The board now shows what the file holds: after opening or saving it.
    void Attach(const std::string& path, const std::string& boardText);
    // A fresh board belongs to no file.
    void Detach();
    // The board's file text after an edit.
    void BoardChanged(const std::string& boardText);

private:
    std::optional<std::string> path_;
    std::string savedText_;
    std::string currentText_;
};

} // namespace vantrel
