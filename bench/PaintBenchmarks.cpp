#include "BenchBoards.h"
#include "bitmap/Bitmap.h"
#include "picture/BoardPainting.h"
#include "plate/PlateModel.h"
#include "search/PathSearch.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace vantrel::bench {
namespace {

void BM_PaintBoard(benchmark::State& state)
{
    TBoard board;
    board.MakeDefault();
    TPathSearch(board).FindPath();
    TBitmap bitmap(BitmapWidthFor(board.ColCount), BitmapHeightFor(board.RowCount));
    for (auto _ : state) {
        PaintBoard(board, bitmap, bitmap.Canvas());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintBoard)->Unit(benchmark::kMicrosecond);

// The window's board painted afresh between whole zooms, searched and
// shaded: at 1.5 (pitch 21) and 3.75 (pitch 52), against BM_PaintBoard's 14.
void BM_PaintAtZoomedPitch(benchmark::State& state)
{
    const int pitch = static_cast<int>(state.range(0));
    TPlateModel model(BitmapWidthFor(TBoard::DefaultColumns), BitmapHeightFor(TBoard::DefaultRows));
    model.SetShowSearch(true);
    model.FindPath();
    TBitmap bitmap(BitmapWidthFor(TBoard::DefaultColumns, pitch), BitmapHeightFor(TBoard::DefaultRows, pitch));
    for (auto _ : state) {
        model.PaintAtPitch(bitmap, pitch);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintAtZoomedPitch)->Arg(14)->Arg(21)->Arg(52)->Unit(benchmark::kMicrosecond);

// One expansion of a stepped search on the default board and the repaint of
// the cells it changed, averaged over whole searches: each 599th step begins
// a new one, which clears the last search's colours.
void BM_StepAndPaint(benchmark::State& state)
{
    TPlateModel model(BitmapWidthFor(TBoard::DefaultColumns), BitmapHeightFor(TBoard::DefaultRows));
    for (auto _ : state) {
        model.StepSearch();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StepAndPaint)->Unit(benchmark::kMicrosecond);

// The floor for touching every pixel of the same bitmap once.
void BM_Memset(benchmark::State& state)
{
    TBitmap bitmap(BitmapWidthFor(TBoard::DefaultColumns), BitmapHeightFor(TBoard::DefaultRows));
    const auto bytes = static_cast<std::size_t>(bitmap.BytesPerLine()) * static_cast<std::size_t>(bitmap.Height());
    for (auto _ : state) {
        std::memset(bitmap.Data(), 0, bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memset)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantrel::bench
