#pragma once

#include "formats/BoardText.h"
#include "grid/Grid.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace vantrel {

class TBoard;

// A grid map of the Moving AI benchmarks: the lines "type octile",
// "height H", "width W" and "map", then H rows of W characters, row 0 at
// the top. '.' and 'G' are free, as is 'S' (swamp); '@', 'O', 'T' and 'W'
// (water) are walls: the search knows no terrain costs. A map sets no
// start and no goal.
struct TMovingAiMap {
    int Rows = 0;
    int Columns = 0;
    std::vector<bool> Walls; // row after row

    bool WallAt(int row, int column) const
    {
        return Walls[static_cast<std::size_t>(row) * static_cast<std::size_t>(Columns)
            + static_cast<std::size_t>(column)];
    }
};

// Room for the four header lines in front of rows as long as a board text's.
inline constexpr std::size_t MaxMapHeaderBytes = 64;
inline constexpr std::size_t MaxMapTextBytes = MaxBoardTextBytes + MaxMapHeaderBytes;

// Whether the text is meant as a map: its first line starts with "type".
// No board text does; a map of another type is refused by ReadMovingAiMap.
bool IsMovingAiMap(std::string_view text);

// Reads the map; at most MaxBoardRows x MaxBoardColumns. On error the map
// is left empty.
std::optional<TBoardTextError> ReadMovingAiMap(std::string_view text, TMovingAiMap& map);

// Why a text meant as a map is refused where only boards of rows x columns
// are taken: its fault as a map, or else TReasonKind::MapNotBoard with its
// size. None for a text that is no map.
std::optional<TBoardTextError> RefuseMap(std::string_view text, int rows, int columns);

// Builds the board's cells from the map: walls blue, the rest free, and
// neither start nor goal.
void MakeMapBoard(const TMovingAiMap& map, TBoard& board);

// The map's walls for the comparison searches, without building a board.
TGrid GridOfMap(const TMovingAiMap& map);

// Gives the start's and the goal's cells back the map's terrain and leaves
// the board without start and goal, as MakeMapBoard made it, apart from
// what a search writes and resets itself.
void ClearMapEndpoints(const TMovingAiMap& map, TBoard& board);

} // namespace vantrel
