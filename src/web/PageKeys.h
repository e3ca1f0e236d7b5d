#pragma once

#include <string>

namespace vantrel {

// The name of the key table's action for a key as the browser names it (KeyboardEvent.key),
// with Shift and Ctrl as held; empty for a key the page leaves alone. The
// same keys as the window's.
std::string PageKeyAction(const std::string& key, bool shift, bool ctrl);

} // namespace vantrel
