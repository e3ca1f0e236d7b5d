#include "files/BoardFile.h"

#include "files/FileDescriptor.h"
#include "files/FileWriter.h"
#include "formats/MovingAiMap.h"
#include "search/Board.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

TReason SystemError(TReasonKind kind)
{
    return {kind, {}, errno};
}

TReason TooLarge(const TInputLimit& limit)
{
    return {TReasonKind::TooLarge, {std::to_string(limit.Bytes), limit.Meaning}};
}

// A regular file tells its size up front, so an oversized one is refused
// without reading any of it.
bool KnownToBeTooLarge(int fd, std::size_t limit)
{
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > limit;
}

TReason WrongSize(const TBoard& board, int rows, int columns)
{
    return {TReasonKind::WrongSize,
        {std::to_string(board.RowCount), std::to_string(board.ColCount), std::to_string(rows),
            std::to_string(columns)}};
}

// Waits until the file gives something or ends, and tells the rule's
// listener when that takes long.
std::optional<TReason> AwaitInput(int fd, const TReadRule& rule)
{
    struct pollfd input = {fd, POLLIN, 0};
    int timeout = rule.Waiting ? static_cast<int>(WaitNoticeDelay.count()) : -1;
    while (true) {
        const int ready = poll(&input, 1, timeout);
        if (ready > 0)
            return std::nullopt;
        if (ready < 0 && errno != EINTR)
            return SystemError(TReasonKind::CannotRead);
        if (ready == 0) {
            rule.Waiting();
            timeout = -1;
        }
    }
}

// A pipe is opened without waiting for its writer; reading it waits for
// data then, and must not take a pipe without a writer yet for an ended one.
std::optional<TReason> PrepareSpecialFile(int fd, mode_t mode, const TReadRule& rule)
{
    if (rule.Special == TSpecialFiles::Refused)
        return NotRegular(mode);
    if (auto error = AwaitInput(fd, rule))
        return error;
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return SystemError(TReasonKind::CannotRead);
    return std::nullopt;
}

// Room for `adding` more bytes. The text doubles as appending would, but
// goes at once to the most it may hold when one more doubling would pass
// that: each growth copies the text, and a copy of nearly the whole limit
// would take twice the input's memory. A string's own growth doubles
// whatever it is asked for, so the text moves into one made to measure.
void MakeRoom(std::string& text, std::size_t adding, std::size_t most)
{
    if (text.size() + adding <= text.capacity())
        return;
    std::size_t room = text.capacity() * 2;
    room = std::max(room * 2 > most ? most : room, text.size() + adding);
    std::string larger;
    larger.reserve(room);
    larger.append(text);
    text.swap(larger);
}

std::optional<TReason> ReadCapped(int fd, const TInputLimit& limit, std::string& text)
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
            return SystemError(TReasonKind::CannotRead);
        if (count == 0)
            return std::nullopt;
        MakeRoom(text, static_cast<std::size_t>(count), limit.Bytes + 1);
        text.append(buffer.data(), static_cast<std::size_t>(count));
        if (text.size() > limit.Bytes)
            return TooLarge(limit);
    }
}

std::optional<TReason> ReadCappedFile(
    const std::string& path, const TInputLimit& limit, std::string& text, const TReadRule& rule)
{
    const TFileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen())
        return SystemError(TReasonKind::CannotOpen);
    struct stat status;
    if (fstat(file.Get(), &status) != 0)
        return SystemError(TReasonKind::CannotRead);
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
        if (auto error = PrepareSpecialFile(file.Get(), status.st_mode, rule))
            return error;
    }
    return ReadCapped(file.Get(), limit, text);
}

TBoardTextError UnplacedError(TReason reason)
{
    std::string message = ReasonText(reason);
    return {0, 0, std::move(message), std::move(reason)};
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
    return InEnglish(ReadCapped(fd, limit, text));
}

std::optional<std::string> ReadCappedTextFile(
    const std::string& path, const TInputLimit& limit, std::string& text, const TReadRule& rule)
{
    return InEnglish(ReadCappedFile(path, limit, text, rule));
}

std::optional<TBoardTextError> LoadBoardFile(
    const std::string& path, int rows, int columns, TBoard& board, const TReadRule& rule)
{
    board.SetSize(0, 0);
    std::string text;
    if (auto error = ReadCappedFile(path, BoardInputLimit(), text, rule))
        return UnplacedError(std::move(*error));
    if (auto error = RefuseMap(text, rows, columns))
        return error;
    if (auto error = ReadBoard(text, board))
        return error;
    if (board.RowCount == rows && board.ColCount == columns)
        return std::nullopt;
    TBoardTextError error = UnplacedError(WrongSize(board, rows, columns));
    board.SetSize(0, 0);
    return error;
}

std::optional<TReason> SaveBoardFile(const std::string& path, const TBoard& board, TSpecialFiles special)
{
    const std::string text = WriteBoard(board, TPathMarks::Omitted);
    return WriteFileSafely(
        path,
        [&text](const TByteSink& sink) -> std::optional<std::string> {
            if (!sink(text))
                return "cannot write";
            return std::nullopt;
        },
        special);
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
