#include "BoardInput.h"

#include "BoardFile.h"
#include "CliOptions.h"

#include <unistd.h>

namespace vantrel {

std::string BoardDisplayName(const std::string& boardName)
{
    return boardName == StandardInputName ? "<stdin>" : boardName;
}

std::optional<std::string> ReadBoardInput(const std::string& boardName, std::string& text)
{
    if (boardName == StandardInputName)
        return ReadBoardText(STDIN_FILENO, text);
    return ReadBoardTextFile(boardName, text);
}

} // namespace vantrel
