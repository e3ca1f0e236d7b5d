#include "BoardInput.h"

#include "CliDiagnostic.h"
#include "CliOptions.h"
#include "CliOutput.h"

#include <unistd.h>

namespace vantrel {

std::string BoardDisplayName(const std::string& boardName)
{
    return boardName == StandardInputName ? "<stdin>" : boardName;
}

std::optional<std::string> ReadInput(
    const std::string& name, const TInputLimit& limit, std::string& text, std::FILE* err)
{
    if (name == StandardInputName)
        return ReadCappedText(STDIN_FILENO, limit, text);
    // Without a word, a pipe nobody writes to looks like a tool that hangs.
    const TReadRule anyFile{
        TSpecialFiles::Used, [&name, err] { Print(err, Diagnostic("waiting for a writer on " + name)); }};
    return ReadCappedTextFile(name, limit, text, anyFile);
}

} // namespace vantrel
