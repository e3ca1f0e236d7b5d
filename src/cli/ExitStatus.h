#pragma once

namespace vantrel {

// The tool's exit statuses, as its help lists them.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitBadInput = 2;
inline constexpr int ExitOutputFailed = 3;
// --check: a scenario's length differs from its optimal length.
inline constexpr int ExitCheckFailed = 4;

} // namespace vantrel
