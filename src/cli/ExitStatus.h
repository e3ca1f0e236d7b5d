#pragma once

namespace vantrel {

// The tool's exit statuses, as its help lists them.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitBadInput = 2;
inline constexpr int ExitOutputFailed = 3;
// --check: a scenario's length differs from its optimal length.
inline constexpr int ExitCheckFailed = 4;
// A search gave up at its bound on its work (idastar) without an answer.
inline constexpr int ExitBoundReached = 5;

} // namespace vantrel
