#include "plate/BoardDocument.h"

#include "program/ProgramVersion.h"

namespace vantrel {

std::string TBoardDocument::Name() const
{
    const std::string path = Path();
    const std::size_t slash = path.find_last_of('/');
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
    path_ = path;
    savedText_ = boardText;
    currentText_ = boardText;
}

void TBoardDocument::Detach()
{
    path_.reset();
    savedText_.clear();
    currentText_.clear();
}

void TBoardDocument::BoardChanged(const std::string& boardText)
{
    currentText_ = boardText;
}

} // namespace vantrel
