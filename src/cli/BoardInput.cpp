#include "BoardInput.h"

#include "BoardText.h"
#include "CliOptions.h"
#include "FileDescriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

std::string SystemError(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

std::string TooLarge()
{
    return "larger than " + std::to_string(MaxBoardTextBytes) + " bytes, more than a board of "
        + std::to_string(MaxBoardRows) + " x " + std::to_string(MaxBoardColumns) + " cells can take";
}

// A regular file tells its size up front, so an oversized one is refused
// without reading any of it.
bool KnownToBeTooLarge(int fd)
{
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
        && static_cast<unsigned long long>(info.st_size) > MaxBoardTextBytes;
}

std::optional<std::string> ReadCapped(int fd, std::string& text)
{
    if (KnownToBeTooLarge(fd))
        return TooLarge();
    text.clear();
    std::array<char, 65536> buffer;
    while (true) {
        const std::size_t wanted = std::min(buffer.size(), MaxBoardTextBytes + 1 - text.size());
        const ssize_t count = read(fd, buffer.data(), wanted);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return SystemError("cannot read");
        if (count == 0)
            return std::nullopt;
        text.append(buffer.data(), static_cast<std::size_t>(count));
        if (text.size() > MaxBoardTextBytes)
            return TooLarge();
    }
}

} // namespace

std::string BoardDisplayName(const std::string& boardName)
{
    return boardName == StandardInputName ? "<stdin>" : boardName;
}

std::optional<std::string> ReadBoardInput(const std::string& boardName, std::string& text)
{
    if (boardName == StandardInputName)
        return ReadCapped(STDIN_FILENO, text);
    const TFileDescriptor file(open(boardName.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        return SystemError("cannot open");
    return ReadCapped(file.Get(), text);
}

} // namespace vantrel
