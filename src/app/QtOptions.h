#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel {

// The command line without Qt's own options (-platform NAME, -reverse,
// -style=NAME, ...), which QApplication takes for itself: what is left
// is the program's.
struct TOwnArguments {
    std::vector<std::string> Names; // arguments that are no option
    std::vector<std::string> Options; // options Qt does not know
    // The program's options with a value ("--zoom 2", "--language=en"), in order;
    // an empty value where the command line ends after the option.
    std::vector<std::pair<std::string, std::string>> Values;
};

// Ends the options, as for other programs: every argument after it is a
// name, "--" and "-x" alike.
inline constexpr std::string_view OptionsEnd = "--";

// Reads argv[1] on; argv[0] is the program.
TOwnArguments OwnArguments(int argc, char* argv[]);

} // namespace vantrel
