#pragma once

#include <cstdint>

namespace vantrel::bench {

// The bytes the benchmarks hold on the heap at this moment, as the
// allocator hands them out (what it rounds up included).
std::int64_t AllocatedBytes();

} // namespace vantrel::bench
