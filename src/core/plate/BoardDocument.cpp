/*
 * Tracks which file the board belongs to and compares the board's text with the saved one, which
 * decides the star in the title.
 */
#include "plate/BoardDocument.h"

#include "program/ProgramVersion.h"

#include <utility>

namespace vantrel {

std::string TBoardDocument::Name() const
{
    const std::string path = Path();
    const std::size_t slash = path.find_last_of('/');
    // "a/b" gives "b"; a path without a slash is already the name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TBoardDocument::Title() const
{
    if (!HasFile())
        return ProgramTitle;
    std::string title = Modified() ? "*" : "";
    title += Name();
    title += " \u2013 ";
    title += ProgramTitle;
    return title;
}

void TBoardDocument::Attach(const std::string& path, const std::string& boardText)
{
    file_ = {path, boardText};
    currentText_ = boardText;
}

void TBoardDocument::SetFile(TBoardFileState file)
{
    // currentText_ stays as it was, so Modified() also needs the board's text from BoardChanged.
    file_ = std::move(file);
}

void TBoardDocument::BoardChanged(const std::string& boardText)
{
    currentText_ = boardText;
}

} // namespace vantrel
