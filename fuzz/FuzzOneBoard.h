#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel {

// Feeds the bytes to the board reader and, when they make a board, searches
// it twice, writes it back, paints it and runs the comparison searches on
// it, checking each result. Bytes that
// begin with "type" go to the Moving AI map reader instead, and a map that
// reads is searched twice on one board as scenarios are; bytes that begin
// with "version" go to the scenario reader. A broken
// check throws std::logic_error naming it. Returns 0, as libFuzzer wants.
int RunBoardInput(const std::uint8_t* data, std::size_t size);

} // namespace vantrel
