#pragma once

#include "Language.h"
#include "StartBoard.h"
#include "plate/WindowZoom.h"

#include <optional>

namespace vantrel {

// What the command line chooses for the window: German at zoom 1 unless
// --language or --zoom asks for more.
struct TWindowChoices {
    double Zoom = MinZoom;
    TLanguage Language = TLanguage::German;
};

// Answers --help and --version, reads the board named on the command line,
// the zoom and the language, and checks for a display: all of it before a
// QApplication exists, which would need a display. Gives the exit status
// when the program ends here; Qt's own options are left to Qt.
std::optional<int> AnswerBeforeWindow(int argc, char* argv[], TStartBoard& start, TWindowChoices& choices);

} // namespace vantrel
