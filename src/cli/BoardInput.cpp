#include "BoardInput.h"

#include "CliOptions.h"

#include <unistd.h>

namespace vantrel {

std::string BoardDisplayName(const std::string& boardName)
{
    return boardName == StandardInputName ? "<stdin>" : boardName;
}

std::optional<std::string> ReadInput(const std::string& name, const TInputLimit& limit, std::string& text)
{
    if (name == StandardInputName)
        return ReadCappedText(STDIN_FILENO, limit, text);
    return ReadCappedTextFile(name, limit, text);
}

} // namespace vantrel
