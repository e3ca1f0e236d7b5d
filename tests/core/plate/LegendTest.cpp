#include "plate/Legend.h"
#include "plate/PlateModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>

namespace vantrel {
namespace {

void CollectColours(const TBitmap& bitmap, std::set<TColor>& colours)
{
    const std::size_t count = static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height());
    std::for_each(bitmap.Data(), bitmap.Data() + count, [&](TPixel pixel) { colours.insert(ColorFromPixel(pixel)); });
}

// The colours of the default board as the window paints it: plain, with
// the search shown, stepped, and with each comparison's line and cells.
std::set<TColor> PaintedColours()
{
    std::set<TColor> colours;
    TPlateModel model(LaidOutImageWidth, LaidOutImageHeight);
    CollectColours(model.BoardBitmap, colours);
    model.SetShowSearch(true);
    model.FindPath();
    CollectColours(model.BoardBitmap, colours);
    for (int step = 0; step < 20; ++step)
        model.StepSearch();
    CollectColours(model.BoardBitmap, colours);
    for (std::size_t choice = 0; choice < 4; ++choice) {
        model.ChooseNextComparison();
        CollectColours(model.BoardBitmap, colours);
        model.SetShadeComparison(true);
        model.StepSearch();
        CollectColours(model.BoardBitmap, colours);
        model.FinishSearch();
        CollectColours(model.BoardBitmap, colours);
    }
    return colours;
}

TEST(Legend, NamesEveryColourThePictureShows)
{
    std::set<TColor> legend;
    for (const TLegendRow& row : LegendRows)
        legend.insert(row.Color);
    const std::set<TColor> painted = PaintedColours();
    for (const TColor colour : painted)
        EXPECT_TRUE(legend.contains(colour)) << std::hex << colour;
    // And no more: the cursor's frame alone is drawn over the picture.
    for (const TColor colour : legend)
        EXPECT_TRUE(painted.contains(colour) || colour == CursorFrameColor) << std::hex << colour;
}

} // namespace
} // namespace vantrel
