#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Why a board could not be read: a code with its values, so that each face
// words it in its own language. ReasonText gives the English words that
// vantrel-cli prints; the window's German ones are the plate's.
enum class TReasonKind {
    Unworded, // only the English message says it (maps, scenario files)
    EmptyBoard,
    TooManyRows, // the most rows
    TooManyColumns, // the most columns
    EmptyLine,
    CarriageReturn,
    UnknownCharacter, // the character
    ControlCharacter, // the byte, two hexadecimal digits
    NonAsciiByte, // the byte, two hexadecimal digits
    RowLength, // the row's length, the first row's
    SecondStart, // line:column of the first
    SecondGoal, // line:column of the first
    NoStart,
    NoGoal,
    WrongSize, // rows, columns; the rows and columns that fit
    MapNotBoard, // the map's rows and columns; the rows and columns of a board that fits
    TooLarge, // the most bytes; what more would be, in English
    CannotOpen, // with the system's error, as the next ones
    CannotRead,
    CannotOpenForWriting,
    CannotWrite,
    CannotCreate,
    ChangedWhileOpening,
    TemporaryNotCreated, // the folder ("." the current one), as the next ones
    TemporaryNotWritten,
    TemporaryModeNotSet,
    TemporaryNotMoved,
    Folder, // not a regular file, and what it is
    NamedPipe,
    CharacterDevice,
    BlockDevice,
    Socket,
    OtherFile,
};
inline constexpr std::size_t ReasonKindCount = static_cast<std::size_t>(TReasonKind::OtherFile) + 1;

struct TReason {
    TReasonKind Kind = TReasonKind::Unworded;
    std::vector<std::string> Values;
    int SystemError = 0; // errno, worded after the reason; 0 for none
};

// The text with %1, %2, ... (up to %9) replaced by the values, in one pass.
std::string Filled(std::string_view text, const std::vector<std::string>& values);

// The kinds whose first value is a folder.
bool NamesFolder(TReasonKind kind);

// In English, as vantrel-cli prints it.
std::string ReasonText(const TReason& reason);
std::optional<std::string> InEnglish(const std::optional<TReason>& reason);

// The board reader's reason for a character it does not take.
TReason BadBoardCharacter(char c);

} // namespace vantrel
