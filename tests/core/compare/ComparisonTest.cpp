/*
 * Checks the second search that a plate model can run beside its own: how it is chosen, the
 * fuchsia line it draws, its status line, its shading and the text for a cell.
 * ChooseNextComparison moves to the next search and has its result ready at once; a release of the
 * mouse runs it again. Most picture checks compare whole pixel buffers or pixel sets, often with a
 * second model that never chooses a comparison. The German texts are matched literally, so a
 * change of wording must be made here too.
 */
#include "compare/SearchTable.h"
#include "picture/BoardPainting.h"
#include "plate/ComparisonTexts.h"
#include "plate/PlateModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

constexpr int Pitch = TBoard::CellPitch;

std::vector<TPixel> Pixels(const TBitmap& bitmap)
{
    // Reads the buffer as one run of width times height pixels, which holds because lines have no
    // padding.
    return {bitmap.Data(),
        bitmap.Data() + static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height())};
}

// A set, so that it can be compared with LinePixels whatever the order in which either found its
// pixels.
std::set<std::pair<int, int>> FuchsiaPixels(const TBitmap& bitmap)
{
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) == PixelFromColor(clFuchsia))
                found.insert({x, y});
    return found;
}

// The line's pixels: a 2 x 2 dot at every pixel of each segment between
// neighbouring cells' centres.
std::set<std::pair<int, int>> LinePixels(const std::vector<TCellPlace>& path)
{
    std::set<std::pair<int, int>> line;
    // Starting at 1 pairs each cell with the one before it; a path of fewer than two cells has no
    // line.
    for (std::size_t i = 1; i < path.size(); ++i)
        for (int t = 0; t <= Pitch; ++t)
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    line.insert({path[i - 1].Column * Pitch + 6 + t * (path[i].Column - path[i - 1].Column) + dx,
                        path[i - 1].Row * Pitch + 6 + t * (path[i].Row - path[i - 1].Row) + dy});
    return line;
}

// The tests act on model_, while parts_ stays without a comparison and supplies the plain picture.
class Comparison : public testing::Test {
protected:
    TPlateModel model_{758, 458};
    TPlateModel parts_{758, 458};
};

TEST_F(Comparison, KeyGoesThroughEachSearchAndBackToNone)
{
    // The last entry repeats the first, to show that the round starts anew after none.
    const std::optional<TGridAlgorithm> expected[]
        = {TGridAlgorithm::AStar, TGridAlgorithm::Dijkstra, TGridAlgorithm::BreadthFirst, TGridAlgorithm::Greedy,
            TGridAlgorithm::DepthFirst, TGridAlgorithm::IdaStar, std::nullopt, TGridAlgorithm::AStar};
    EXPECT_EQ(model_.Comparison().Chosen(), std::nullopt);
    for (const auto& chosen : expected) {
        model_.ChooseNextComparison();
        EXPECT_EQ(model_.Comparison().Chosen(), chosen);
        EXPECT_EQ(model_.Comparison().Result() != nullptr, chosen.has_value());
    }
}

// The fuchsia line is all that differs from the plain picture, and going
// back to none gives the plain picture back, before and after a search.
TEST_F(Comparison, PathIsALineOverThePictureAndNoneIsThePlainPicture)
{
    model_.ChooseNextComparison();
    const TGridResult* result = model_.Comparison().Result();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->Found);
    EXPECT_EQ(FuchsiaPixels(model_.BoardBitmap), LinePixels(result->Path));
    std::vector<TPixel> withoutLine = Pixels(model_.BoardBitmap);
    // Puts the plain model's pixels back under the line. If the buffers are then equal, nothing
    // outside the line was touched.
    for (const auto& [x, y] : LinePixels(result->Path))
        withoutLine[static_cast<std::size_t>(y * model_.BoardBitmap.Width() + x)] = parts_.BoardBitmap.Pixel(x, y);
    EXPECT_EQ(withoutLine, Pixels(parts_.BoardBitmap));

    // A* is chosen at this point, so one press per search leads past the other five to none.
    for (std::size_t i = 0; i < ComparisonRows.size(); ++i)
        model_.ChooseNextComparison();
    EXPECT_EQ(Pixels(model_.BoardBitmap), Pixels(parts_.BoardBitmap));
    // The board's own search must not be affected by the comparison chosen earlier, neither in the
    // picture nor in the status.
    model_.FindPath();
    parts_.FindPath();
    EXPECT_EQ(Pixels(model_.BoardBitmap), Pixels(parts_.BoardBitmap));
    EXPECT_EQ(model_.StatusText(), parts_.StatusText());
}

TEST_F(Comparison, SearchedAgainAfterEverySearchOfTheBoard)
{
    model_.ChooseNextComparison();
    model_.MouseDown(TMouseButton::mbRight, false);
    // The point lies inside the bottom right cell, (32, 53). Releasing there moves the goal and
    // searches again.
    model_.MouseUp(TMouseButton::mbRight, 53 * Pitch + 7, 32 * Pitch + 7);
    // Fetched after the release, since the result asked for is that of the new search.
    const TGridResult* result = model_.Comparison().Result();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Path.back(), (TCellPlace{32, 53}));
    EXPECT_EQ(FuchsiaPixels(model_.BoardBitmap), LinePixels(result->Path));

    // Stepping steps the comparison, which has no line until it ends.
    const auto before = FuchsiaPixels(model_.BoardBitmap);
    model_.StepSearch();
    EXPECT_TRUE(FuchsiaPixels(model_.BoardBitmap).empty());
    model_.FinishSearch();
    EXPECT_EQ(FuchsiaPixels(model_.BoardBitmap), before);
}

TEST_F(Comparison, StatusGivesBothSearchesOnTheirOwnLines)
{
    model_.ChooseNextComparison();
    // A copy, because the numbers are still needed after the model has gone on to other searches.
    const TGridResult astar = *model_.Comparison().Result();
    const std::string astarLine
        = "Vergleich A* (optimal): Kosten 538, 45 Z\u00fcge, " + std::to_string(astar.Expanded) + " erweitert";
    // The comparison has its result before the board's own search has run at all.
    EXPECT_EQ(model_.StatusText(), "Vantrel-Suche: noch nicht gelaufen\n" + astarLine);
    model_.FindPath();
    EXPECT_EQ(model_.StatusText(), "Vantrel-Suche: Kosten 538, 45 Z\u00fcge, 599 erweitert\n" + astarLine);
    EXPECT_LT(astar.Expanded, 599);

    // Two presses lead from A* over Dijkstra to breadth-first search.
    model_.ChooseNextComparison();
    model_.ChooseNextComparison();
    model_.StepSearch();
    const std::string status = model_.StatusText();
    // Stepping concerns the comparison; the first line keeps the finished result of the board's
    // own search.
    EXPECT_EQ(status.substr(0, status.find('\n')), "Vantrel-Suche: Kosten 538, 45 Z\u00fcge, 599 erweitert");
    // The first step takes the start, whose eight neighbours are all free and become open.
    EXPECT_EQ(status.substr(status.find('\n') + 1), "Vergleich Breitensuche: Schritt 1, 8 offen; Zellen im Bild");
}

TEST(ComparisonTexts, NoPathAndOneMove)
{
    // A result left at its defaults counts as not found, so the summary gives no cost or moves.
    TGridResult result;
    result.Expanded = 990;
    EXPECT_EQ(ComparisonSummary(TGridAlgorithm::Greedy, result), "Vergleich Gierige Suche: kein Weg, 990 erweitert");
    // One diagonal move costs 14 and takes the singular "Zug".
    result = {true, {0, 1}, 1, {{0, 0}, {1, 1}}};
    EXPECT_EQ(ComparisonSummary(TGridAlgorithm::Dijkstra, result), "Vergleich Dijkstra: Kosten 14, 1 Zug, 1 erweitert");
    TGridResult gaveUp;
    gaveUp.Expanded = 2'000'000;
    gaveUp.BoundReached = true;
    EXPECT_EQ(ComparisonSummary(TGridAlgorithm::IdaStar, gaveUp),
        "Vergleich IDA* (optimal): aufgegeben, kein Weg innerhalb der Schranke, 2000000 erweitert");
}

// The comparison's closed and open cells take the search's colours; the
// board's own search is not shaded meanwhile.
TEST_F(Comparison, ShadingShowsTheComparisonsCellsInstead)
{
    // Run first so that the board has a finished search of its own, which the shading must
    // replace.
    model_.FindPath();
    model_.ChooseNextComparison();
    model_.SetShadeComparison(true);
    // Shading the comparison also switches the display of searched cells on.
    EXPECT_TRUE(model_.ShowSearch());
    const TComparison& comparison = model_.Comparison();
    int gray = 0;
    // Off the line: it never passes one pixel in and four down of a cell's corner.
    for (int row = 0; row < model_.Board.RowCount; ++row) {
        for (int column = 0; column < model_.Board.ColCount; ++column) {
            const TCell& cell = model_.Board.CellRef(row, column);
            // Straight parts of the line use offsets 6 and 7 within a cell. On falling diagonals x
            // and y differ by at most 1, on rising ones they add up to 12 to 14, or to 0 past a
            // corner. The offsets 1 and 4 fit none of these.
            const TColor shown = ColorFromPixel(model_.BoardBitmap.Pixel(column * Pitch + 1, row * Pitch + 4));
            // Walls, the lime path and the endpoints keep their colour; shading applies to plain
            // black cells.
            if (cell.FillColor() != clBlack || &cell == model_.Board.StartCell || &cell == model_.Board.GoalCell) {
                ASSERT_EQ(shown, cell.FillColor()) << row << "," << column;
                continue;
            }
            const TCellVisit visit = comparison.VisitAt(row, column);
            const TColor expected = visit == TCellVisit::Closed ? clGray : visit == TCellVisit::Open ? clTeal : clBlack;
            // An assertion ends the test at the first wrong cell instead of reporting up to 1782
            // of them.
            ASSERT_EQ(shown, expected) << row << "," << column;
            gray += shown == clGray ? 1 : 0;
        }
    }
    // Without this the loop would also pass if nothing had been shaded.
    EXPECT_GT(gray, 0);

    model_.SetShadeComparison(false);
    for (std::size_t i = 0; i < ComparisonRows.size(); ++i)
        model_.ChooseNextComparison();
    parts_.FindPath();
    // Switching the shading off leaves the display of searched cells on in model_, so the plain
    // model needs it on as well to match.
    parts_.SetShowSearch(true);
    EXPECT_EQ(Pixels(model_.BoardBitmap), Pixels(parts_.BoardBitmap));
}

// Each search's readout holds only what it computes: A* G, H and F,
// Dijkstra G, breadth-first the moves, greedy H.
TEST_F(Comparison, ReadoutShowsOnlyTheSearchsOwnQuantities)
{
    model_.FindPath();
    // Set before a comparison is chosen; the setting holds for all those chosen in the loop.
    model_.SetShadeComparison(true);
    const auto textAt = [this](int row, int column) { return model_.CellTextAt(column * Pitch + 6, row * Pitch + 6); };
    // The rows must follow the order of the key, as the loop presses it once per row. The goal is
    // 45 columns to the right in the same row, so H is 45 * 10 = 450 at the start and 440 one cell
    // on, where G is 10 and F stays 450.
    const struct {
        const char* Start;
        const char* Next;
    } readouts[] = {
        {"A* (optimal): geschlossen, G 0, H 450, F 450", "A* (optimal): geschlossen, G 10, H 440, F 450"},
        {"Dijkstra: geschlossen, G 0", "Dijkstra: geschlossen, G 10"},
        {"Breitensuche: geschlossen, 0 Z\u00fcge", "Breitensuche: geschlossen, 1 Zug"},
        {"Gierige Suche: geschlossen, H 450", "Gierige Suche: geschlossen, H 440"},
    };
    for (const auto& readout : readouts) {
        model_.ChooseNextComparison();
        EXPECT_EQ(textAt(20, 5), std::string("Zeile 20, Spalte 5: Start; ") + readout.Start);
        EXPECT_EQ(textAt(20, 6), std::string("Zeile 20, Spalte 6: frei; ") + readout.Next + ", Vorg\u00e4nger links");
    }
}

// The cell under the pointer as the search whose cells are shown saw it,
// and the status line says whose they are.
TEST_F(Comparison, ShadedReadoutDescribesTheComparisonsCells)
{
    model_.FindPath();
    model_.ChooseNextComparison();
    const auto textAt = [this](int row, int column) { return model_.CellTextAt(column * Pitch + 6, row * Pitch + 6); };
    // Kept to show at the end that the board's own readout comes back unchanged.
    const std::string ownStart = textAt(20, 5);
    EXPECT_EQ(model_.StatusText().find("Zellen im Bild"), std::string::npos);

    model_.SetShadeComparison(true);
    EXPECT_EQ(textAt(20, 5), "Zeile 20, Spalte 5: Start; A* (optimal): geschlossen, G 0, H 450, F 450");
    EXPECT_EQ(
        textAt(20, 6), "Zeile 20, Spalte 6: frei; A* (optimal): geschlossen, G 10, H 440, F 450, Vorg\u00e4nger links");
    // A cell this search never reached gets no search part in its text.
    EXPECT_EQ(textAt(32, 0), "Zeile 32, Spalte 0: frei");
    const std::string status = model_.StatusText();
    // Just the beginning and the end are checked, as the numbers between them are covered by the
    // status test.
    EXPECT_EQ(status.substr(status.find('\n') + 1).find("Vergleich A* (optimal): "), 0u) << status;
    EXPECT_TRUE(status.ends_with("; Zellen im Bild")) << status;
    int open = 0;
    for (int row = 0; row < model_.Board.RowCount; ++row) {
        for (int column = 0; column < model_.Board.ColCount; ++column) {
            if (model_.Comparison().VisitAt(row, column) != TCellVisit::Open)
                continue;
            ++open;
            // G differs from cell to cell, so the text is matched up to the point where the number
            // begins.
            EXPECT_NE(textAt(row, column).find("; A* (optimal): offen, G "), std::string::npos) << row << "," << column;
        }
    }
    // Makes sure that the loop met open cells at all.
    EXPECT_GT(open, 0);

    // Hiding the searched cells is enough to return to the board's own readout, although the
    // comparison stays chosen and its shading was not switched off.
    model_.SetShowSearch(false);
    EXPECT_EQ(textAt(20, 5), ownStart);
    EXPECT_EQ(model_.StatusText().find("Zellen im Bild"), std::string::npos);
}

} // namespace
} // namespace vantrel
