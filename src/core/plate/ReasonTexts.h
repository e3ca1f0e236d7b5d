#pragma once

#include "formats/BoardText.h"
#include "formats/Reason.h"

#include <string>

namespace vantrel {

// A reason in the window's words: German, or Translated. A reason given in
// English only (TReasonKind::Unworded) stays English.
std::string WindowReasonText(const TReason& reason);

// A board text's fault with its place: "Zeile 3, Spalte 7: ...".
std::string WindowErrorText(const TBoardTextError& error);

} // namespace vantrel
