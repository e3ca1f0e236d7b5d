#pragma once

namespace vantrel {

// Ends the program with the event loop's status once the window has closed.
// Returns the status where the normal teardown is safe.
int EndProgram(int status);

} // namespace vantrel
