#pragma once

#include "plate/WindowKeys.h"

#include <QKeySequence>

namespace vantrel {

// Qt's key for a key of the window's table.
QKeySequence KeySequenceOf(TKeyChord key);

} // namespace vantrel
