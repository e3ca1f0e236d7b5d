#include "FuzzOneBoard.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return vantrel::RunBoardInput(data, size);
}
