#include "compare/GridSearch.h"
#include "formats/BoardText.h"
#include "generate/BoardRandom.h"
#include "generate/PatternTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vantrel {
namespace {

TGridBoard Generate(std::string_view name, TPatternInput input)
{
    return PatternNamed(name)->Make(input);
}

// splitmix64's published first outputs for seed 0: a change of the
// algorithm, of a constant or of a shift would change every board.
TEST(BoardRandom, GivesSplitmix64sNumbers)
{
    TBoardRandom random(0);
    EXPECT_EQ(random.Next(), 0xe220a8397b1dcdafU);
    EXPECT_EQ(random.Next(), 0x6e789e6aa1b965f4U);
    EXPECT_EQ(random.Next(), 0x06c45d188009454fU);
}

TEST(BoardRandom, BelowStaysInItsRangeAndReachesEveryValue)
{
    TBoardRandom random(7);
    std::array<int, 5> seen{};
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Below(5);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 5);
        ++seen[static_cast<std::size_t>(value)];
    }
    for (const int count : seen)
        EXPECT_GT(count, 150);
    EXPECT_EQ(random.Below(1), 0);
}

// One seed's board for each pattern, as every machine must make it.
TEST(Patterns, ASeedGivesTheSameBoardEverywhere)
{
    struct TPinned {
        std::string_view Name;
        std::string Text;
    };
    const std::vector<TPinned> pinned{
        {"recursive-division",
            "S......#....\n"
            "####.###.#.#\n"
            "...#...#.#..\n"
            "##.###.###.#\n"
            "...#.#.#.#..\n"
            ".###.#.#.#.#\n"
            "...........G\n"},
        {"maze",
            "S#...#.....#\n"
            ".#.#.#####.#\n"
            ".#.#.....#.#\n"
            ".#.#####.#.#\n"
            "...#.#...#.#\n"
            "####.#.###.#\n"
            "..........G#\n"},
        {"random",
            "S.....###.#.\n"
            ".......#.G##\n"
            ".....##...#.\n"
            "...#...#....\n"
            ".......#....\n"
            "..#.##...##.\n"
            "......#.....\n"},
    };
    ASSERT_EQ(pinned.size(), PatternTable.size());
    for (const TPinned& board : pinned)
        EXPECT_EQ(WriteBoard(Generate(board.Name, {7, 12, 42, DefaultDensity})), board.Text) << board.Name;
}

TEST(Patterns, AnotherSeedGivesAnotherBoard)
{
    for (const TPatternRow& pattern : PatternTable)
        EXPECT_NE(WriteBoard(pattern.Make({33, 54, 1, DefaultDensity})),
            WriteBoard(pattern.Make({33, 54, 2, DefaultDensity})))
            << pattern.CliName;
}

struct TBoardCase {
    int Rows;
    int Columns;
    std::uint64_t Seed;
    int Density;
};

// Sizes odd and even, a line, a single cell, the window's, a large one;
// the random pattern with no walls, its default and every cell a wall.
const std::vector<TBoardCase> BoardCases{
    {33, 54, 1, DefaultDensity},
    {33, 54, 99, 0},
    {33, 54, 5, 100},
    {8, 9, 3, 60},
    {1, 1, 4, 100},
    {1, 17, 6, 50},
    {20, 1, 8, 50},
    {2, 2, 9, 100},
    {300, 211, 10, 45},
};

// The window's own move rule: what a teacher's class will search.
TEST(Patterns, StartAndGoalAreJoinedUnderTheWindowsRule)
{
    for (const TPatternRow& pattern : PatternTable) {
        for (const TBoardCase& board : BoardCases) {
            const TGridBoard made = pattern.Make({board.Rows, board.Columns, board.Seed, board.Density});
            ASSERT_EQ(made.Rows(), board.Rows);
            ASSERT_EQ(made.Columns(), board.Columns);
            TGridSearch search(made.Grid());
            EXPECT_TRUE(search.Run(TGridAlgorithm::BreadthFirst, TMoveRule::Demo, made.Start(), made.Goal()).Found)
                << pattern.CliName << " " << board.Rows << "x" << board.Columns << " seed " << board.Seed;
        }
    }
}

// Counts the free cells, the straight steps between two free cells, and
// the free cells a walk of straight steps from the start reaches.
struct TFreeCounts {
    long long Cells = 0;
    long long Edges = 0;
    long long Reached = 0;
};

TFreeCounts CountFree(const TGridBoard& board)
{
    TFreeCounts counts;
    const auto free
        = [&board](int row, int column) { return board.Grid().Contains(row, column) && !board.WallAt(row, column); };
    for (int row = 0; row < board.Rows(); ++row) {
        for (int column = 0; column < board.Columns(); ++column) {
            if (!free(row, column))
                continue;
            ++counts.Cells;
            counts.Edges += (free(row + 1, column) ? 1 : 0) + (free(row, column + 1) ? 1 : 0);
        }
    }
    std::vector<bool> seen(static_cast<std::size_t>(board.Rows() * board.Columns()), false);
    std::vector<TCellPlace> waiting{board.Start()};
    const auto index
        = [&board](TCellPlace place) { return static_cast<std::size_t>(place.Row * board.Columns() + place.Column); };
    seen[index(board.Start())] = true;
    while (!waiting.empty()) {
        const TCellPlace place = waiting.back();
        waiting.pop_back();
        ++counts.Reached;
        for (const TCellPlace next : std::array<TCellPlace, 4>{{{place.Row - 1, place.Column},
                 {place.Row + 1, place.Column}, {place.Row, place.Column - 1}, {place.Row, place.Column + 1}}}) {
            if (free(next.Row, next.Column) && !seen[index(next)]) {
                seen[index(next)] = true;
                waiting.push_back(next);
            }
        }
    }
    return counts;
}

// A perfect maze: every free cell reached, and the free cells a tree, with
// one edge fewer than cells. A wider way or a loop would add an edge.
TEST(Patterns, MazeIsPerfect)
{
    for (const TBoardCase& board : BoardCases) {
        const TFreeCounts counts = CountFree(Generate("maze", {board.Rows, board.Columns, board.Seed, board.Density}));
        EXPECT_EQ(counts.Reached, counts.Cells) << board.Rows << "x" << board.Columns;
        EXPECT_EQ(counts.Edges, counts.Cells - 1) << board.Rows << "x" << board.Columns;
    }
}

// The maze's cells are those on even rows and columns: on a board of odd
// sides they reach every corner, and each is free.
TEST(Patterns, MazeUsesEveryCellOfItsLattice)
{
    const TGridBoard maze = Generate("maze", {9, 11, 3, 0});
    for (int row = 0; row < 9; row += 2)
        for (int column = 0; column < 11; column += 2)
            EXPECT_FALSE(maze.WallAt(row, column)) << row << "," << column;
    EXPECT_EQ(maze.Start(), (TCellPlace{0, 0}));
    EXPECT_EQ(maze.Goal(), (TCellPlace{8, 10}));
}

TEST(Patterns, RandomWallsFollowTheDensity)
{
    const auto wallShare = [](int density) {
        const TGridBoard board = Generate("random", {100, 100, 11, density});
        int walls = 0;
        for (int row = 0; row < 100; ++row)
            for (int column = 0; column < 100; ++column)
                walls += board.WallAt(row, column) ? 1 : 0;
        return walls;
    };
    EXPECT_EQ(wallShare(0), 0);
    EXPECT_NEAR(wallShare(30), 3000, 300);
    // All but the way the join frees.
    EXPECT_GT(wallShare(100), 9800);
}

TEST(PatternTable, NamesAndCommands)
{
    EXPECT_EQ(PatternNames(), "recursive-division, maze or random");
    EXPECT_EQ(PatternNamed("labyrinth"), nullptr);
    EXPECT_EQ(GenerateCommand(*PatternNamed("maze"), {33, 54, 7, 80}), "vantrel-cli --generate maze --seed 7");
    EXPECT_EQ(GenerateCommand(*PatternNamed("random"), {10, 54, 7, 80}),
        "vantrel-cli --generate random --seed 7 --size 10x54 --density 80");
}

} // namespace
} // namespace vantrel
