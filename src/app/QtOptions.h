#pragma once

#include <string>
#include <vector>

namespace vantrel {

// The command line without Qt's own options (-platform NAME, -reverse,
// -style=NAME, ...), which QApplication takes for itself: what is left
// is the program's.
struct TOwnArguments {
    std::vector<std::string> Names; // arguments that are no option
    std::vector<std::string> Options; // options Qt does not know
};

// Reads argv[1] on; argv[0] is the program.
TOwnArguments OwnArguments(int argc, char* argv[]);

} // namespace vantrel
