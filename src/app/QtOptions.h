#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// The command line without Qt's own options (-platform NAME, -reverse,
// -style=NAME, ...), which QApplication takes for itself: what is left
// is the program's.
struct TOwnArguments {
    std::vector<std::string> Names; // arguments that are no option
    std::vector<std::string> Options; // options Qt does not know
    // The program's own options that take a value (--language de, or
    // --language=de), by option; one that ends the line has none.
    std::map<std::string, std::optional<std::string>, std::less<>> Values;
};

// Reads argv[1] on; argv[0] is the program.
TOwnArguments OwnArguments(int argc, char* argv[]);

} // namespace vantrel
