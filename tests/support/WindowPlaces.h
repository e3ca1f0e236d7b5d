#pragma once

// Where the window's controls lie in its client area. scripts/make-pictures
// reads the two lines below as they are written.
namespace vantrel::testing_support {

// The middle of "find Path": B_Path at (30, 18), 73 x 67, in Panel2 at (6, 470).
inline constexpr int FindPathX = 6 + 30 + 36;
inline constexpr int FindPathY = 470 + 18 + 33;

} // namespace vantrel::testing_support
