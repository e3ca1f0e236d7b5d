#pragma once

namespace vantrel {

// Whether the program has a screen to open its window on. When it has none
// it says so on stderr: Qt itself would abort without a word of use.
bool DisplayReachable();

} // namespace vantrel
