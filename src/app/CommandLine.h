#pragma once

#include "Language.h"
#include "StartBoard.h"

#include <optional>

namespace vantrel {

// Answers --help and --version, reads the board named on the command line
// and checks for a display: all of it before a QApplication exists, which
// would need a display. Gives the exit status when the program ends here;
// Qt's own options are left to Qt. The language is German unless
// --language asks for another.
std::optional<int> AnswerBeforeWindow(int argc, char* argv[], TStartBoard& start, TLanguage& language);

} // namespace vantrel
