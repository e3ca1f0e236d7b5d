#include "BenchBoards.h"
#include "compare/GridSearch.h"
#include "search/PathSearch.h"

#include <benchmark/benchmark.h>

namespace vantrel::bench {
namespace {

// Reports the cells the search expanded as the counter "expanded", which
// scripts/make-pictures plots the time against.
void RunSearches(benchmark::State& state, TBoard& board, bool explained = false)
{
    TPathSearch search(board);
    search.ExplainSteps(explained);
    for (auto _ : state) {
        search.FindPath();
        benchmark::DoNotOptimize(search.PathFound);
    }
    state.counters["expanded"] = static_cast<double>(search.ExpansionOrder().size());
}

void BM_FindPathDefault(benchmark::State& state)
{
    TBoard board;
    board.MakeDefault();
    RunSearches(state, board);
}
BENCHMARK(BM_FindPathDefault)->Unit(benchmark::kMicrosecond);

void BM_FindPathWorst(benchmark::State& state)
{
    TBoard board;
    LoadUnreachableCornerBoard(board, TBoard::DefaultRows, TBoard::DefaultColumns);
    RunSearches(state, board);
}
BENCHMARK(BM_FindPathWorst)->Unit(benchmark::kMicrosecond);

// Each step explained, as the plate model's stepped search does for
// "Warum?": against BM_FindPathDefault and BM_FindPathWorst.
void BM_FindPathExplained(benchmark::State& state)
{
    TBoard board;
    board.MakeDefault();
    RunSearches(state, board, true);
}
BENCHMARK(BM_FindPathExplained)->Unit(benchmark::kMicrosecond);

void BM_FindPathWorstExplained(benchmark::State& state)
{
    TBoard board;
    LoadUnreachableCornerBoard(board, TBoard::DefaultRows, TBoard::DefaultColumns);
    RunSearches(state, board, true);
}
BENCHMARK(BM_FindPathWorstExplained)->Unit(benchmark::kMicrosecond);

// Boards of the default size times the argument on each side, every cell expanded.
void BM_FindPathScaling(benchmark::State& state)
{
    const auto scale = static_cast<int>(state.range(0));
    TBoard board;
    LoadUnreachableCornerBoard(board, TBoard::DefaultRows * scale, TBoard::DefaultColumns * scale);
    RunSearches(state, board);
    state.counters["cells"] = static_cast<double>(board.RowCount * board.ColCount);
}
BENCHMARK(BM_FindPathScaling)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

constexpr int LargeSide = 512;

// Every one of the 262,143 free cells expanded.
void BM_FindPathLarge(benchmark::State& state)
{
    TBoard board;
    MakeUnreachableCornerBoard(board, LargeSide, LargeSide);
    RunSearches(state, board);
}
BENCHMARK(BM_FindPathLarge)->Unit(benchmark::kMillisecond);

// The same kind of board at 400 x 400, the size the first version of the
// search is timed against.
void BM_FindPathNoPath400(benchmark::State& state)
{
    TBoard board;
    MakeUnreachableCornerBoard(board, 400, 400);
    RunSearches(state, board);
}
BENCHMARK(BM_FindPathNoPath400)->Unit(benchmark::kMillisecond);

// A long winding way through a maze, found.
void BM_FindPathMap(benchmark::State& state)
{
    TBoard board;
    MakeMazeBoard(board, LargeSide, LargeSide);
    RunSearches(state, board);
}
BENCHMARK(BM_FindPathMap)->Unit(benchmark::kMillisecond);

constexpr int MapSide = 512;
constexpr int ScenarioCount = 400;

// 400 searches under the octile rule between random free cells of a 512 x
// 512 maze of the given corridor width, one search object for all as
// vantrel-cli --scen runs them; the time is for all 400.
void RunMapSearches(benchmark::State& state, TGridAlgorithm algorithm)
{
    const TGrid maze = MakeMazeGrid(MapSide, static_cast<int>(state.range(0)), 512);
    const auto pairs = RandomFreePairs(maze, ScenarioCount, 400);
    TGridSearch search(maze);
    std::int64_t expanded = 0;
    for (auto _ : state) {
        expanded = 0;
        for (const auto& [start, goal] : pairs)
            expanded += search.Run(algorithm, TMoveRule::Octile, start, goal).Expanded;
    }
    state.counters["expanded"] = static_cast<double>(expanded);
    state.counters["expansions/s"] = benchmark::Counter(
        static_cast<double>(expanded) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_AStarOctileMap(benchmark::State& state)
{
    RunMapSearches(state, TGridAlgorithm::AStar);
}
BENCHMARK(BM_AStarOctileMap)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_DijkstraOctileMap(benchmark::State& state)
{
    RunMapSearches(state, TGridAlgorithm::Dijkstra);
}
BENCHMARK(BM_DijkstraOctileMap)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantrel::bench