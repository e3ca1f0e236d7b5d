#include "PageKeys.h"

#include "plate/WindowKeys.h"

#include <cctype>

namespace vantrel {

namespace {

// The browser names a key as it types: a letter in either case, "Escape".
std::string TableName(const std::string& key)
{
    if (key == "Escape")
        return "Esc";
    if (key.size() != 1)
        return key;
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key.front()))));
}

// The page's name for what the window's key does; the page saves a board
// as a download, so both of the window's saves are its one save. The
// window-only keys have none.
const char* PageAction(TWindowAction action)
{
    switch (action) {
    case TWindowAction::ShowSearch:
        return "show-search";
    case TWindowAction::Step:
        return "step";
    case TWindowAction::Play:
        return "play";
    case TWindowAction::FinishSearch:
        return "finish";
    case TWindowAction::OpenList:
        return "open-list";
    case TWindowAction::NextComparison:
        return "next-comparison";
    case TWindowAction::ComparisonCells:
        return "shade-comparison";
    case TWindowAction::OpenBoard:
        return "open-file";
    case TWindowAction::SaveBoard:
    case TWindowAction::SaveBoardAs:
        return "save-file";
    case TWindowAction::ExportPicture:
        return "save-png";
    case TWindowAction::CopyPicture:
        return "copy-picture";
    case TWindowAction::Undo:
        return "undo";
    case TWindowAction::Redo:
        return "redo";
    case TWindowAction::Help:
        return "help";
    case TWindowAction::ZoomIn:
    case TWindowAction::ZoomOut:
    case TWindowAction::ZoomReset:
    case TWindowAction::CursorLeft:
    case TWindowAction::CursorRight:
    case TWindowAction::CursorUp:
    case TWindowAction::CursorDown:
    case TWindowAction::CursorToStart:
    case TWindowAction::StartToCursor:
    case TWindowAction::GoalToCursor:
    case TWindowAction::WallAtCursor:
    case TWindowAction::NewBoard:
    case TWindowAction::FasterPlay:
    case TWindowAction::SlowerPlay:
        break;
    }
    return "";
}

} // namespace

std::string PageKeyAction(const std::string& key, bool shift, bool ctrl)
{
    // Space and Enter press "find Path", as they press the window's button.
    if ((key == " " || key == "Enter") && !shift && !ctrl)
        return "find-path";
    const std::string name = TableName(key);
    for (const TWindowKey& entry : WindowKeys) {
        if (KeyWorksOn(entry, TKeyHost::Page) && entry.Key.Name == name && entry.Key.Shift == shift
            && entry.Key.Ctrl == ctrl)
            return PageAction(entry.Action);
    }
    return {};
}

} // namespace vantrel
