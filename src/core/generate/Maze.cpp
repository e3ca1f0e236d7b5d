#include "generate/BoardRandom.h"
#include "generate/Patterns.h"
#include "generate/StraightSteps.h"

#include <utility>
#include <vector>

namespace vantrel {

namespace {

// The maze's cells are the board's cells on even rows and even columns;
// the odd ones between two of them are the passages, walls until the walk
// goes through.
class TMazeWalk {
public:
    TMazeWalk(int rows, int columns)
        : grid_(rows, columns)
        , latticeRows_((rows + 1) / 2)
        , latticeColumns_((columns + 1) / 2)
        , visited_(static_cast<std::size_t>(latticeRows_) * static_cast<std::size_t>(latticeColumns_), false)
    {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                grid_.SetWall(row, column, true);
    }

    // Walks from the first cell, each time to a random cell not yet visited
    // beside the last one, backing up where there is none.
    void Walk(TBoardRandom& random)
    {
        std::vector<TCellPlace> trail{{0, 0}};
        Visit({0, 0});
        while (!trail.empty()) {
            const std::vector<TCellPlace> choices = Unvisited(trail.back());
            if (choices.empty()) {
                trail.pop_back();
                continue;
            }
            const TCellPlace next = choices[static_cast<std::size_t>(random.Below(static_cast<int>(choices.size())))];
            const TCellPlace last = trail.back();
            grid_.SetWall(last.Row + next.Row, last.Column + next.Column, false);
            Visit(next);
            trail.push_back(next);
        }
    }

    TCellPlace LastCell() const { return Board({latticeRows_ - 1, latticeColumns_ - 1}); }
    TGrid& Grid() { return grid_; }

private:
    static TCellPlace Board(TCellPlace lattice) { return {2 * lattice.Row, 2 * lattice.Column}; }

    std::size_t Index(TCellPlace lattice) const
    {
        return static_cast<std::size_t>(lattice.Row) * static_cast<std::size_t>(latticeColumns_)
            + static_cast<std::size_t>(lattice.Column);
    }

    void Visit(TCellPlace lattice)
    {
        visited_[Index(lattice)] = true;
        const TCellPlace place = Board(lattice);
        grid_.SetWall(place.Row, place.Column, false);
    }

    std::vector<TCellPlace> Unvisited(TCellPlace lattice) const
    {
        std::vector<TCellPlace> found;
        for (const TCellPlace step : StraightSteps) {
            const TCellPlace next{lattice.Row + step.Row, lattice.Column + step.Column};
            if (next.Row >= 0 && next.Row < latticeRows_ && next.Column >= 0 && next.Column < latticeColumns_
                && !visited_[Index(next)])
                found.push_back(next);
        }
        return found;
    }

    TGrid grid_;
    int latticeRows_;
    int latticeColumns_;
    std::vector<bool> visited_;
};

} // namespace

TGridBoard MakeMaze(const TPatternInput& input)
{
    TBoardRandom random(input.Seed);
    TMazeWalk walk(input.Rows, input.Columns);
    walk.Walk(random);
    const TCellPlace goal = walk.LastCell();
    return {std::move(walk.Grid()), {0, 0}, goal};
}

} // namespace vantrel
