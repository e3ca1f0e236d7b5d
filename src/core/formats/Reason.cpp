/*
 * Puts a reason's code and values into English words, and makes such a reason from a single bad
 * character. ReasonText picks the words by the kind's number, lets Filled set in the values and
 * adds the system's error text if there is one. The table therefore has to keep the order of
 * TReasonKind: a kind added in one place needs its words at the same place in the other.
 */
#include "formats/Reason.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace vantrel {

namespace {

// The English words of each kind, in the order of TReasonKind; %1, %2, ...
// are the values.
constexpr std::array<std::string_view, ReasonKindCount> EnglishWords{
    "%1",
    "empty board",
    "board larger than %1 rows",
    "board larger than %1 columns",
    "empty line",
    "carriage return without a line feed",
    "unknown character '%1' (a board uses . # S G X s g)",
    "control character 0x%1",
    "non-ASCII byte 0x%1",
    "row has length %1; the first row has length %2",
    "a second start (the first is at %1)",
    "a second goal (the first is at %1)",
    "no start (S, s or X)",
    "no goal (G, g or X)",
    "the board has %1 x %2 cells; only boards of %3 x %4 cells fit",
    "a Moving AI map of %1 x %2 cells; the window takes boards of %3 x %4 cells, and vantrel-cli searches and draws "
    "maps (vantrel-cli MAP --start ROW,COLUMN --goal ROW,COLUMN --png FILE)",
    "larger than %1 bytes, %2",
    "cannot open",
    "cannot read",
    "cannot open for writing",
    "cannot write",
    "cannot create",
    "changed while it was being opened",
    "cannot create a temporary file in %1",
    "cannot write the temporary file in %1",
    "cannot set the permissions of the temporary file in %1",
    "cannot move the temporary file in %1 into place",
    "a folder, not a regular file",
    "a named pipe, not a regular file",
    "a character device, not a regular file",
    "a block device, not a regular file",
    "a socket, not a regular file",
    "something else, not a regular file",
};

// Gives two upper-case digits, 0x09 as "09"; the third char of the buffer is for the terminating
// null.
std::string Hex(unsigned char byte)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

} // namespace

std::string Filled(std::string_view text, const std::vector<std::string>& values)
{
    std::string filled;
    // Values are appended and not scanned again, so a value that itself contains "%2" comes out as
    // it is.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // "%1" means values[0]. A '%' without a digit from 1 to 9 behind it, or with a number past
        // the values, stays in the text: with two values, "%3" is copied unchanged.
        if (text[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            filled += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

bool NamesFolder(TReasonKind kind)
{
    // This relies on the four kinds for temporary files being neighbours in the enum; a kind
    // inserted between them counts as naming a folder.
    return kind >= TReasonKind::TemporaryNotCreated && kind <= TReasonKind::TemporaryNotMoved;
}

std::string ReasonText(const TReason& reason)
{
    // A copy, as the folder's name may be replaced below while the reason stays as it was.
    std::vector<std::string> values = reason.Values;
    if (NamesFolder(reason.Kind) && !values.empty() && values.front() == ".")
        values.front() = "the current folder";
    std::string text = Filled(EnglishWords[static_cast<std::size_t>(reason.Kind)], values);
    // Errno's words follow a colon, as in "cannot open: No such file or directory".
    if (reason.SystemError != 0)
        (text += ": ") += std::strerror(reason.SystemError);
    return text;
}

std::optional<std::string> InEnglish(const std::optional<TReason>& reason)
{
    return reason ? std::optional(ReasonText(*reason)) : std::nullopt;
}

TReason BadBoardCharacter(char c)
{
    // Unsigned, since a plain char may be negative from 0x80 on and would fail the range tests.
    const auto byte = static_cast<unsigned char>(c);
    // Asked first, because a carriage return would otherwise be reported as control character
    // 0x0D.
    if (c == '\r')
        return {TReasonKind::CarriageReturn, {}};
    if (byte >= 0x20 && byte < 0x7F)
        return {TReasonKind::UnknownCharacter, {std::string(1, c)}};
    // 0x7F is not printable and falls under the control characters here.
    return {byte < 0x80 ? TReasonKind::ControlCharacter : TReasonKind::NonAsciiByte, {Hex(byte)}};
}

} // namespace vantrel
