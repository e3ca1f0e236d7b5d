/*
 * Builds the boards and grids that the benchmarks search, the same for the same arguments on each
 * run. The unreachable boards put the goal on a wall, once through the text reader and once cell
 * by cell. Both mazes start from walls and walk the rooms depth first with a trail of rooms as the
 * stack, opening the way into each room as it is first reached. RandomFreePairs then picks
 * endpoints on a finished grid.
 */
#include "BenchBoards.h"

#include "formats/BoardText.h"

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vantrel::bench {

namespace {

void SetWall(TCell& cell)
{
    cell.SetState(StateWall);
    cell.SetFillColor(clBlue);
}

// Keeps the address of a cell inside the board, so the cells must have been made first and must
// stay where they are.
void SetStart(TBoard& board, int row, int column)
{
    board.StartCell = &board.CellRef(row, column);
    board.StartCell->SetState(StateEndpoint);
    board.StartCell->SetFillColor(clGreen);
}

// The state is the caller's choice: StateEndpoint gives a goal that can be entered, StateWall one
// that cannot, and both are painted red.
void SetGoal(TBoard& board, int row, int column, std::int32_t state)
{
    board.GoalCell = &board.CellRef(row, column);
    board.GoalCell->SetState(state);
    board.GoalCell->SetFillColor(clRed);
}

// Corridors are MazePitch - 1 cells wide; a room of the maze is the square
// of corridor cells between four wall lines.
constexpr int MazePitch = 4;

void FillWithWallGrid(TBoard& board)
{
    for (int row = 0; row < board.RowCount; ++row)
        for (int column = 0; column < board.ColCount; ++column)
            if (row % MazePitch == 0 || column % MazePitch == 0)
                SetWall(board.CellRef(row, column));
}

// Opens the wall line between two neighbouring rooms.
void OpenBetween(TBoard& board, int roomRow, int roomColumn, int nextRow, int nextColumn)
{
    // The rooms must differ by one in exactly one direction. Rooms (0, 0) and (0, 1) share column
    // 4, of which rows 1 to 3 are cleared; rooms (0, 2) and (1, 2) share row 4, of which columns 9
    // to 11 are cleared. The crossings of the wall lines stay walls.
    const int top = std::min(roomRow, nextRow) * MazePitch;
    const int left = std::min(roomColumn, nextColumn) * MazePitch;
    for (int k = 1; k < MazePitch; ++k) {
        TCell& cell = roomRow == nextRow ? board.CellRef(top + k, (std::max(roomColumn, nextColumn)) * MazePitch)
                                         : board.CellRef((std::max(roomRow, nextRow)) * MazePitch, left + k);
        cell.SetState(StateFree);
        cell.SetFillColor(clBlack);
    }
}

} // namespace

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
    // A text the reader refuses, for instance because the board is too large for it, ends the
    // benchmark with an exception instead of timing an empty board.
    if (const auto error = ReadBoard(text, board))
        throw std::logic_error(error->Message);
}

void MakeUnreachableCornerBoard(TBoard& board, int rows, int columns)
{
    board.SetSize(rows, columns);
    board.MakeCells();
    SetStart(board, 0, 0);
    SetGoal(board, rows - 1, columns - 1, StateWall);
}

// A depth-first walk over the rooms with a fixed seed; only the generator's
// raw output is used, which the standard fixes on every platform.
void MakeMazeBoard(TBoard& board, int rows, int columns)
{
    board.SetSize(rows, columns);
    board.MakeCells();
    FillWithWallGrid(board);
    // The board's edge closes the last rooms.
    const int roomRows = rows / MazePitch;
    const int roomColumns = columns / MazePitch;
    // One flag per room, row by row. Setting the first one needs at least one room, so both sides
    // must be at least MazePitch.
    std::vector<bool> visited(static_cast<std::size_t>(roomRows * roomColumns), false);
    std::mt19937 random(20240611U);
    std::vector<std::pair<int, int>> trail{{0, 0}};
    visited[0] = true;
    while (!trail.empty()) {
        const auto [row, column] = trail.back();
        std::vector<std::pair<int, int>> open;
        for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int r = row + dr;
            const int c = column + dc;
            if (r >= 0 && r < roomRows && c >= 0 && c < roomColumns
                && !visited[static_cast<std::size_t>(r * roomColumns + c)])
                open.emplace_back(r, c);
        }
        // A dead end steps back one room. The trail runs empty only after the first room has no
        // unvisited neighbour left, and by then every room has been reached.
        if (open.empty()) {
            trail.pop_back();
            continue;
        }
        const auto [nextRow, nextColumn] = open[random() % open.size()];
        OpenBetween(board, row, column, nextRow, nextColumn);
        visited[static_cast<std::size_t>(nextRow * roomColumns + nextColumn)] = true;
        trail.emplace_back(nextRow, nextColumn);
    }
    SetStart(board, 1, 1);
    // The first free cell of the last room: with 512 rows there are 128 room rows, so the goal's
    // row is 127 * 4 + 1 = 509.
    SetGoal(board, (roomRows - 1) * MazePitch + 1, (roomColumns - 1) * MazePitch + 1, StateEndpoint);
}

namespace {

// Clears the cells of a rectangle of the grid.
void Carve(TGrid& grid, int top, int left, int height, int width)
{
    for (int row = top; row < top + height; ++row)
        for (int column = left; column < left + width; ++column)
            grid.SetWall(row, column, false);
}

} // namespace

TGrid MakeMazeGrid(int side, int corridor, unsigned seed)
{
    TGrid grid(side, side);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            grid.SetWall(row, column, true);
    const int pitch = corridor + 1;
    // One line is taken off for the wall at the top and left. A side of 512 with corridors of 8
    // gives 511 / 9 = 56 rooms, the last ending at 503; the lines left over stay wall.
    const int rooms = (side - 1) / pitch;
    std::vector<bool> visited(static_cast<std::size_t>(rooms * rooms), false);
    std::vector<std::pair<int, int>> trail{{0, 0}};
    visited[0] = true;
    Carve(grid, 1, 1, corridor, corridor);
    std::mt19937 random(seed);
    while (!trail.empty()) {
        const auto [row, column] = trail.back();
        std::vector<std::pair<int, int>> next;
        for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int r = row + dr;
            const int c = column + dc;
            if (r >= 0 && c >= 0 && r < rooms && c < rooms && !visited[static_cast<std::size_t>(r * rooms + c)])
                next.push_back({r, c});
        }
        if (next.empty()) {
            trail.pop_back();
            continue;
        }
        // The rectangle cleared below covers both rooms and the wall between them. With corridors
        // of 8, going from room (0, 0) to (0, 1) clears columns 1 to 17, where column 9 was the
        // wall.
        const auto [r, c] = next[random() % next.size()];
        visited[static_cast<std::size_t>(r * rooms + c)] = true;
        // The room and the wall between it and the one it is reached from.
        Carve(grid, 1 + std::min(row, r) * pitch, 1 + std::min(column, c) * pitch, corridor + (r != row ? pitch : 0),
            corridor + (c != column ? pitch : 0));
        trail.push_back({r, c});
    }
    return grid;
}

std::vector<std::pair<TCellPlace, TCellPlace>> RandomFreePairs(const TGrid& grid, int count, unsigned seed)
{
    std::mt19937 random(seed);
    // Draws places until one is free, so the grid must have at least one free cell or the loop
    // does not end.
    const auto freePlace = [&] {
        for (;;) {
            // The row is drawn in a statement of its own before the column, so the same seed gives
            // the same places.
            const auto row = static_cast<int>(random() % static_cast<unsigned>(grid.Rows()));
            const TCellPlace place{row, static_cast<int>(random() % static_cast<unsigned>(grid.Columns()))};
            if (!grid.WallAt(place.Row, place.Column))
                return place;
        }
    };
    std::vector<std::pair<TCellPlace, TCellPlace>> pairs;
    for (int i = 0; i < count; ++i) {
        // Start and goal are drawn independently and may be the same cell.
        const TCellPlace start = freePlace();
        pairs.push_back({start, freePlace()});
    }
    return pairs;
}

} // namespace vantrel::bench
