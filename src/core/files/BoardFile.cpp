#include "BoardFile.h"

#include "Board.h"
#include "FileDescriptor.h"
#include "FileWriter.h"
#include "MovingAiMap.h"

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

std::string TooLarge(const TInputLimit& limit)
{
    return "larger than " + std::to_string(limit.Bytes) + " bytes, " + limit.Meaning;
}

// A regular file tells its size up front, so an oversized one is refused
// without reading any of it.
bool KnownToBeTooLarge(int fd, std::size_t limit)
{
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > limit;
}

std::string WrongSize(const TBoard& board, int rows, int columns)
{
    return "the board has " + std::to_string(board.RowCount) + " x " + std::to_string(board.ColCount)
        + " cells; only boards of " + std::to_string(rows) + " x " + std::to_string(columns) + " cells fit";
}

} // namespace

TInputLimit BoardInputLimit()
{
    return {MaxMapTextBytes,
        "more than a board of " + std::to_string(MaxBoardRows) + " x " + std::to_string(MaxBoardColumns)
            + " cells can take"};
}

std::optional<std::string> ReadCappedText(int fd, const TInputLimit& limit, std::string& text)
{
    if (KnownToBeTooLarge(fd, limit.Bytes))
        return TooLarge(limit);
    text.clear();
    std::array<char, 65536> buffer;
    while (true) {
        const std::size_t wanted = std::min(buffer.size(), limit.Bytes + 1 - text.size());
        const ssize_t count = read(fd, buffer.data(), wanted);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return SystemError("cannot read");
        if (count == 0)
            return std::nullopt;
        text.append(buffer.data(), static_cast<std::size_t>(count));
        if (text.size() > limit.Bytes)
            return TooLarge(limit);
    }
}

std::optional<std::string> ReadCappedTextFile(const std::string& path, const TInputLimit& limit, std::string& text)
{
    const TFileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen())
        return SystemError("cannot open");
    return ReadCappedText(file.Get(), limit, text);
}

std::optional<TBoardTextError> LoadBoardFile(const std::string& path, int rows, int columns, TBoard& board)
{
    board.SetSize(0, 0);
    std::string text;
    if (auto error = ReadCappedTextFile(path, BoardInputLimit(), text))
        return TBoardTextError{0, 0, std::move(*error)};
    if (auto error = ReadBoard(text, board))
        return error;
    if (board.RowCount == rows && board.ColCount == columns)
        return std::nullopt;
    TBoardTextError error{0, 0, WrongSize(board, rows, columns)};
    board.SetSize(0, 0);
    return error;
}

std::optional<std::string> SaveBoardFile(const std::string& path, const TBoard& board)
{
    const std::string text = WriteBoard(board, TPathMarks::Omitted);
    return WriteFileSafely(path, [&text](const TByteSink& sink) -> std::optional<std::string> {
        if (!sink(text))
            return "cannot write";
        return std::nullopt;
    });
}

std::string PlacedMessage(const std::string& name, const TBoardTextError& error)
{
    std::string text = name;
    for (const int number : {error.Line, error.Column}) {
        if (number > 0)
            text += ':' + std::to_string(number);
    }
    return text + ": " + error.Message;
}

} // namespace vantrel
