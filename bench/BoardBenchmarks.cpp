#include "AllocatedBytes.h"
#include "search/Board.h"
#include "search/PathSearch.h"
#include "search/SearchReport.h"

#include <benchmark/benchmark.h>

#include <random>

namespace vantrel::bench {
namespace {

constexpr int BigSide = 1024;

// The bytes a 1,024 x 1,024 board holds once its cells are made, per cell,
// as the counter "bytes/cell".
void BM_BoardBytesPerCell(benchmark::State& state)
{
    std::int64_t held = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocatedBytes();
        TBoard board;
        board.SetSize(BigSide, BigSide);
        board.MakeCells();
        held = AllocatedBytes() - before;
        benchmark::DoNotOptimize(board.StartCell);
    }
    state.counters["bytes/cell"] = static_cast<double>(held) / (double{BigSide} * BigSide);
}
BENCHMARK(BM_BoardBytesPerCell)->Unit(benchmark::kMillisecond);

// Searches between neighbouring cells of one open 1,024 x 1,024 board, each
// with a new search object and its report, as scenario runs search: the
// time of one search, which is what clearing the last one costs beside it.
void BM_SearchNeighboursAgain(benchmark::State& state)
{
    TBoard board;
    board.SetSize(BigSide, BigSide);
    board.MakeCells();
    std::mt19937 random(20261215U);
    int expanded = 0;
    for (auto _ : state) {
        const auto row = static_cast<int>(random() % BigSide);
        const auto column = static_cast<int>(random() % (BigSide - 1));
        board.MoveStart(board.CellRef(row, column));
        board.MoveGoal(board.CellRef(row, column + 1));
        TPathSearch search(board);
        search.FindPath();
        const TSearchReport report = ReportSearch(board, search);
        expanded = report.Expanded;
        benchmark::DoNotOptimize(report);
    }
    state.counters["expanded"] = expanded;
}
BENCHMARK(BM_SearchNeighboursAgain)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantrel::bench
