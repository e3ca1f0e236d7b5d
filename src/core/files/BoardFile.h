#pragma once

#include "files/SpecialFile.h"
#include "formats/BoardText.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace vantrel {

class TBoard;

// How much input a format can take, and what a longer one would be.
struct TInputLimit {
    std::size_t Bytes = 0;
    std::string Meaning; // "more than a board of ... can take"
};

// Board texts and Moving AI maps: the longer of the two.
TInputLimit BoardInputLimit();

// Reads the whole text from an open file descriptor. Input longer than the
// limit is refused after reading at most one byte past it. Gives the
// message on error.
std::optional<std::string> ReadCappedText(int fd, const TInputLimit& limit, std::string& text);

// How long a file that is not a regular one (a named pipe, a terminal) may
// give nothing before the reader is told that it waits.
inline constexpr std::chrono::milliseconds WaitNoticeDelay{1000};

// How reading a file by name treats one that is not a regular file.
struct TReadRule {
    TSpecialFiles Special = TSpecialFiles::Used;
    // Told once when such a file gives nothing within WaitNoticeDelay.
    std::function<void()> Waiting;
};

// The same for a file by name. It is opened without waiting for a pipe's
// writer; a file that is not a regular one is refused by the rule, or read
// once it gives something or ends.
std::optional<std::string> ReadCappedTextFile(
    const std::string& path, const TInputLimit& limit, std::string& text, const TReadRule& rule = {});

// Reads a board file and refuses a board that is not rows x columns cells,
// and a Moving AI map (RefuseMap).
// Errors of reading or of the size are not at one place (line and column 0).
// On error the board is left without cells.
std::optional<TBoardTextError> LoadBoardFile(
    const std::string& path, int rows, int columns, TBoard& board, const TReadRule& rule = {});

// Writes the walls, the start and the goal, without the path, with
// WriteFileSafely. Gives the reason on error.
std::optional<TReason> SaveBoardFile(
    const std::string& path, const TBoard& board, TSpecialFiles special = TSpecialFiles::Used);

// "NAME:LINE:COLUMN: message", without the line or the column when the
// error has none.
std::string PlacedMessage(const std::string& name, const TBoardTextError& error);

} // namespace vantrel
