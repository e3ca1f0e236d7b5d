#pragma once

#include "CliOptions.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vantrel {

// Where an option finds its value.
enum class TValueForm {
    None, // a flag; "--name=value" is refused
    Required, // after '=' or as the next argument, whatever that begins with
    NotAnOption, // after '=' or as the next argument unless that looks like an option
    JoinedOnly, // optional, and only after '=', as in --trace=open
};

struct TCliOptionRow;

// Checks the value (none where the form gives none) and sets it into the
// options; gives the message when the value is refused.
using TTakeOption = std::optional<std::string> (*)(
    const TCliOptionRow& row, const std::optional<std::string>& value, TCliOptions& options);

// The help of an option: its text after the label, each line after the
// first set under the first; or a function that writes the whole entry,
// where the text is made from other tables.
using TOptionHelp = std::variant<std::string_view, std::string (*)(const TCliOptionRow& row)>;

// One option of the tool: how it is named, read and explained.
struct TCliOptionRow {
    std::string_view Name; // "--json"
    std::string_view Value = ""; // the value's placeholder in messages and help, "" for a flag
    TValueForm Form = TValueForm::None;
    TOptionHelp Help;
    TTakeOption Take = nullptr;
    std::string_view ShortName = ""; // "-h"
    bool Repeats = false; // given twice is no error
};

// Every option of the tool, in the order --help lists them.
std::span<const TCliOptionRow> CliOptionTable();

// The row of an option by its name or short name; none when no row has it.
const TCliOptionRow* CliOptionNamed(std::string_view name);

// How --help names the option: "--start ROW,COLUMN", "-h, --help".
std::string HelpLabel(const TCliOptionRow& row);

// How a usage line names the option: with its value where that is not
// optional ("--png FILE"), the bare name otherwise.
std::string UsageSpelling(const TCliOptionRow& row);

// A help entry: "  LABEL" and the text at the help's column, or two spaces
// after a label that reaches past it; a text that begins with a line end
// begins on the next line. Each further line is set at the column.
std::string HelpEntry(std::string_view label, std::string_view text);

// The help entry of every row, in order.
std::string OptionHelp();

} // namespace vantrel
