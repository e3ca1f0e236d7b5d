#include "BenchBoards.h"

#include "BoardText.h"

#include <stdexcept>
#include <string>

namespace vantrel::bench {

void LoadUnreachableCornerBoard(TBoard& board, int rows, int columns)
{
    std::string text;
    for (int r = 0; r < rows; ++r) {
        std::string row(static_cast<std::size_t>(columns), '.');
        if (r == 0)
            row.front() = 'S';
        if (r == rows - 1)
            row.back() = 'g';
        text += row + '\n';
    }
    if (const auto error = ReadBoard(text, board))
        throw std::logic_error(error->Message);
}

} // namespace vantrel::bench
