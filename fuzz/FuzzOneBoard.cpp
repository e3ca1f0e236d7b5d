/*
 * Runs one input through the readers, searches, writer and painters and compares what they say
 * about it; a disagreement throws through Require. RunBoardInput sends the text to RunMap,
 * RunScenarios or the board reader by how it begins. Rejected input must give a plausible fault
 * place and leave nothing behind. An accepted board is checked for shape and for its written text
 * before the search, because the search colours the cells that the path, text and picture checks
 * then read.
 */
#include "FuzzOneBoard.h"

#include "FuzzCheck.h"
#include "GridSearchChecks.h"
#include "Reachability.h"
#include "bitmap/Bitmap.h"
#include "compare/GridSearch.h"
#include "formats/BoardText.h"
#include "formats/MovingAiMap.h"
#include "formats/Scenario.h"
#include "grid/GridBoard.h"
#include "picture/BoardPainting.h"
#include "search/Board.h"
#include "search/PathSearch.h"
#include "search/SearchReport.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace vantrel {

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "text" + string.
std::string PlaceText(int row, int column)
{
    std::string text(1, '(');
    text.append(std::to_string(row)).append(", ").append(std::to_string(column)).append(1, ')');
    return text;
}

std::string PlaceOf(const TCell& cell)
{
    return PlaceText(cell.ReihPosY(), cell.SpaltPosX());
}

// A line feed at the end counts as the start of one more, empty line: "a\n" has two lines, and so
// has "a\nb". An empty text has one.
int CountLines(std::string_view text)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int LongestLine(std::string_view text)
{
    std::size_t longest = 0;
    // The bound is inclusive so that an empty last line is visited too. For "ab\ncde" the lengths
    // are 2 and 3, then begin becomes 7, past the size of 6, and the loop ends. Carriage returns
    // count towards the length.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        longest = std::max(longest, end - begin);
        begin = end + 1;
    }
    return static_cast<int>(longest);
}

bool HoldsNoCell(const TBoard& board)
{
    // The endpoint pointers are tested as well, since they would dangle if they outlived the
    // cells.
    return board.Cells.empty() && board.StartCell == nullptr && board.GoalCell == nullptr;
}

void CheckRejected(std::string_view text, const TBoardTextError& error, const TBoard& board)
{
    Require(!error.Message.empty(), "an error without a message");
    const std::string where = std::string(" at ") + PlaceText(error.Line, error.Column) + ": " + error.Message;
    Require(error.Line >= 0 && error.Line <= CountLines(text), "error line outside the text" + where);
    Require(error.Column >= 0 && error.Column <= LongestLine(text) + 1, "error column outside the text" + where);
    Require(HoldsNoCell(board), "a rejected text left cells on the board" + where);
}

// Runs before the other checks on a board, which follow StartCell and GoalCell and index Cells
// without testing them again. The number of rows is compared before the loop indexes them, and
// each row's length before its cells are looked at.
void CheckShape(const TBoard& board)
{
    Require(board.RowCount >= 1 && board.RowCount <= MaxBoardRows && board.ColCount >= 1
            && board.ColCount <= MaxBoardColumns,
        "board size out of range");
    Require(board.StartCell != nullptr && board.GoalCell != nullptr, "a board without start or goal");
    Require(board.Cells.size() == static_cast<std::size_t>(board.RowCount), "Cells has the wrong number of rows");
    for (int r = 0; r < board.RowCount; ++r) {
        Require(board.Cells[static_cast<std::size_t>(r)].size() == static_cast<std::size_t>(board.ColCount),
            std::string("row ") + std::to_string(r) + " has the wrong number of cells");
        for (int c = 0; c < board.ColCount; ++c) {
            const TCell* const cell = board.CellAt(r, c);
            Require(cell != nullptr && cell->ReihPosY() == r && cell->SpaltPosX() == c,
                std::string("cell ") + PlaceText(r, c) + " missing or misplaced");
        }
    }
}

// The text as WriteBoard gives it back: "\n" after every row. A text that
// reads keeps carriage returns only in front of line feeds.
std::string Canonical(std::string_view text)
{
    // For example, "S.\r\n.." becomes "S.\n..\n", and an empty text becomes a single line feed.
    std::string canonical;
    std::copy_if(text.begin(), text.end(), std::back_inserter(canonical), [](char c) { return c != '\r'; });
    if (canonical.empty() || canonical.back() != '\n')
        canonical += '\n';
    return canonical;
}

int CountColored(const TBoard& board, TColor color)
{
    int count = 0;
    for (const auto& row : board.Cells)
        count += static_cast<int>(
            std::count_if(row.begin(), row.end(), [color](const TCell& cell) { return cell.FillColor() == color; }));
    return count;
}

// Looks at the four straight neighbours only, not at the corners. A side for which CellAt gives
// null does not count as a wall.
bool HasWallSide(const TBoard& board, const TCell& cell)
{
    const int r = cell.ReihPosY();
    const int c = cell.SpaltPosX();
    for (const TCell* side :
        {board.CellAt(r - 1, c), board.CellAt(r + 1, c), board.CellAt(r, c - 1), board.CellAt(r, c + 1)})
        if (side != nullptr && side->State() == StateWall)
            return true;
    return false;
}

// The cost of a step between the two cells, or 0 when they are not neighbours.
int StepCost(const TCell& from, const TCell& to)
{
    // From (2, 3) to (2, 4) the distances are 0 and 1, a straight step; to (3, 4) they are 1 and
    // 1, whose sum of 2 marks a diagonal. A cell compared with itself, or with one two columns
    // away, fails the test for 1 and gives 0.
    const int dr = std::abs(from.ReihPosY() - to.ReihPosY());
    const int dc = std::abs(from.SpaltPosX() - to.SpaltPosX());
    if (std::max(dr, dc) != 1)
        return 0;
    return dr + dc == 2 ? TPathSearch::DiagonalCost : TPathSearch::StraightCost;
}

// Follows the parent links from the goal back to the start: every step must
// be one the search may take, the scores must add up along it, and the lime
// cells must be exactly the cells between start and goal.
void CheckPath(const TBoard& board, bool found)
{
    Require(board.GoalCell->FillColor() == clRed, "the goal is not red after the search");
    const int lime = CountColored(board, clLime);
    // Without a path there is no chain of parents to follow, so only the absence of lime cells is
    // checked.
    if (!found) {
        Require(lime == 0, "lime cells without a path");
        return;
    }
    Require(board.StartCell->G == 0, "the start has a cost");
    // A path that repeats no cell has fewer steps than the board has cells. On a 3 x 3 board the
    // eighth step is still accepted and the ninth throws, so a loop in the links cannot keep the
    // walk going.
    const int cellCount = board.RowCount * board.ColCount;
    int steps = 0;
    for (const TCell* cell = board.GoalCell; cell != board.StartCell; cell = cell->Parent) {
        Require(++steps < cellCount, "the parent links run in a loop");
        const TCell* const parent = cell->Parent;
        // Must come before the parent is dereferenced for the cost and the message.
        Require(parent != nullptr, "the path breaks off at " + PlaceOf(*cell));
        const int cost = StepCost(*parent, *cell);
        const std::string step = " in the step " + PlaceOf(*parent) + " to " + PlaceOf(*cell);
        Require(cost != 0, "no neighbours" + step);
        // Only the cell being entered is tested, so the start's own state plays no part.
        Require(cell->State() < StateWall, "a wall entered" + step);
        // A diagonal is refused when the cell it enters has a wall on any of its four sides, even
        // a side away from the step.
        Require(cost == TPathSearch::StraightCost || !HasWallSide(board, *cell), "a refused diagonal" + step);
        Require(cell->G == parent->G + cost, "G does not add up" + step);
        // The goal is exempt because it stays red and keeps its own state.
        Require(cell == board.GoalCell || (cell->FillColor() == clLime && cell->State() == StateFree),
            "a path cell not free and lime" + step);
    }
    // The walk found every cell between the endpoints lime, so an equal count proves that no other
    // cell is. Five steps pass four such cells; no steps at all means start and goal are the same
    // cell, and then there must be none.
    Require(lime == (steps == 0 ? 0 : steps - 1), "lime cells off the path");
}

// Expects the board after its search and, in written, its text from before.
void CheckWrittenPath(const TBoard& board, const std::string& written)
{
    const std::string marked = WriteBoard(board);
    Require(std::count(marked.begin(), marked.end(), '*') == CountColored(board, clLime),
        "the written path differs from the lime cells");
    std::string unmarked = marked;
    // Path cells were free before the search, so turning each mark back into a dot must restore
    // the earlier text exactly. Anything else that differs was changed by the search.
    std::replace(unmarked.begin(), unmarked.end(), '*', '.');
    Require(unmarked == written, "the search changed the board beyond its path");
}

// Needs a search already run with the same object. The second run starts on cells that still carry
// the costs, parents and colours of the first, and none of that may influence the result.
void CheckRepeatable(TBoard& board, TPathSearch& search)
{
    const std::string first = WriteBoard(board);
    const bool found = search.PathFound;
    const int goalG = board.GoalCell->G;
    search.FindPath();
    // The goal's cost is compared only when a path was found.
    Require(search.PathFound == found && WriteBoard(board) == first && (!found || board.GoalCell->G == goalG),
        "a second search on the same board gives another result");
}

// Each cell's inside shows its colour, the grid lines between cells are
// black, and the column right of the cells is background.
void CheckPicture(const TBoard& board)
{
    TBitmap bitmap(BitmapWidthFor(board.ColCount), BitmapHeightFor(board.RowCount));
    PaintBoard(board, bitmap, bitmap.Canvas());
    const int pitch = TBoard::CellPitch;
    const TPixel black = PixelFromColor(clBlack);
    for (int r = 0; r < board.RowCount; ++r) {
        for (int c = 0; c < board.ColCount; ++c) {
            // A cell's inside is one pixel smaller than the pitch, and the last pixel is the grid
            // line. At a pitch of 14, column 2 begins at x 28, is filled up to 40 and has black
            // lines at 27 and 41. Two opposite corners are sampled for the fill.
            const int left = c * pitch;
            const int top = r * pitch;
            // Keeps the sample inside the bitmap should it end within the last row of cells.
            const int bottom = std::min(top + pitch - 2, bitmap.Height() - 1);
            const TPixel fill = PixelFromColor(board.CellRef(r, c).FillColor());
            const std::string cell = std::string("cell ") + PlaceText(r, c);
            Require(bitmap.Pixel(left, top) == fill && bitmap.Pixel(left + pitch - 2, bottom) == fill,
                cell + " painted in the wrong colour");
            Require(
                (c == 0 || bitmap.Pixel(left - 1, top) == black) && (r == 0 || bitmap.Pixel(left, top - 1) == black),
                cell + " without its black outline");
        }
    }
    // The last column of the bitmap is white down to BackgroundMargin and green below it.
    const int x = bitmap.Width() - 1;
    for (int y = 0; y < bitmap.Height(); ++y)
        Require(bitmap.Pixel(x, y) == PixelFromColor(y < BackgroundMargin ? clWhite : clGreen),
            std::string("the background column is wrong at y ") + std::to_string(y));
}

// The picture painted in bands is the whole one's, row for row.
void CheckStrips(const TPaintedCells& cells, const TBitmap& whole, int pitch, const char* what)
{
    TBoardStrips strips(cells, pitch);
    // The sizes are compared first because the loop reads a full row of the whole picture's width
    // from each strip. Rows are asked for from top to bottom.
    Require(strips.Width() == whole.Width() && strips.Height() == whole.Height(),
        std::string(what) + ": strips of another size");
    for (int y = 0; y < whole.Height(); ++y)
        Require(std::equal(whole.Data() + static_cast<std::ptrdiff_t>(y) * whole.Width(),
                    whole.Data() + static_cast<std::ptrdiff_t>(y + 1) * whole.Width(), strips.Row(y)),
            std::string(what) + ": a strip differs from the picture at row " + std::to_string(y));
}

// At a pitch the board's size picks.
void CheckStripsOfBoard(const TBoard& board)
{
    // The remainder keeps the pitch between 2 and CellPitch. With a CellPitch of 14, a board of 10
    // x 20 gives 2 + 30 % 13 = 6, so boards of different sizes try different pitches.
    const int pitch = 2 + (board.RowCount + board.ColCount) % (TBoard::CellPitch - 1);
    TBitmap whole(BitmapWidthFor(board.ColCount, pitch), BitmapHeightFor(board.RowCount, pitch));
    PaintBoardAtPitch(board, whole, pitch);
    CheckStrips(PaintedCells(board), whole, pitch, "board");
}

// A* on the map's grid without a board shows the text and colours of the
// board it would have searched, its path lime.
void CheckGridBoard(const TMovingAiMap& map, TBoard& board)
{
    const TCellPlace start{board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()};
    const TCellPlace goal{board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX()};
    TGridBoard gridBoard(GridOfMap(map), start, goal);
    const TGridResult result = TGridSearch(gridBoard.Grid()).Run(TGridAlgorithm::AStar, TMoveRule::Demo, start, goal);
    gridBoard.MarkPath(result.Path);
    // The board comes here unsearched, so the path of the grid search is coloured onto it by hand.
    // The endpoints are left out because they keep their own colours. Writing i + 1 < size, not i
    // < size - 1, also holds for an empty path, where the subtraction would wrap around.
    for (std::size_t i = 1; i + 1 < result.Path.size(); ++i)
        board.CellRef(result.Path[i].Row, result.Path[i].Column).SetFillColor(clLime);
    Require(WriteBoard(gridBoard) == WriteBoard(board), "map: the grid board's text differs from the board's");
    for (int r = 0; r < board.RowCount; ++r)
        for (int c = 0; c < board.ColCount; ++c)
            Require(gridBoard.FillColor(r, c) == board.CellRef(r, c).FillColor(),
                "map: the grid board's colour differs at " + PlaceText(r, c));
}

// Where a reader may place a fault: at most one line past the text's last
// (a map or scenario that ends too early) and one column past its longest.
void CheckFaultPlace(std::string_view text, const TBoardTextError& error, const char* reader)
{
    Require(!error.Message.empty(), std::string(reader) + ": an error without a message");
    const std::string where = std::string(" at ") + PlaceText(error.Line, error.Column) + ": " + error.Message;
    Require(error.Line >= 0 && error.Line <= CountLines(text) + 1,
        std::string(reader) + ": error line outside the text" + where);
    Require(error.Column >= 0 && error.Column <= LongestLine(text) + 1,
        std::string(reader) + ": error column outside the text" + where);
}

// The cell at a place picked by the seed, anywhere on the board.
TCell& PickedCell(const TBoard& board, std::size_t seed)
{
    // The index runs along the rows: on 3 x 5 cells, seed 22 gives 22 % 15 = 7, which is row 1,
    // column 2. The board must have cells, or the remainder would divide by zero.
    const auto cells = static_cast<std::size_t>(board.RowCount) * static_cast<std::size_t>(board.ColCount);
    const std::size_t index = seed % cells;
    return board.CellRef(static_cast<int>(index / static_cast<std::size_t>(board.ColCount)),
        static_cast<int>(index % static_cast<std::size_t>(board.ColCount)));
}

// A search on the map with these endpoints: everything the tool reports.
std::string SearchOutcome(TBoard& board)
{
    TPathSearch search(board);
    search.FindPath();
    Require(search.PathFound == GoalReachable(board), "map: the search and the step rules disagree on a path");
    CheckPath(board, search.PathFound);
    // Text, report and path places are joined into one string, so that a single comparison of two
    // outcomes notices a difference in any of them.
    std::string outcome = WriteBoard(board) + FormatReport(ReportSearch(board, search));
    for (const TCellPlace& place : FoundPath(board, search))
        outcome.append(" ").append(PlaceText(place.Row, place.Column));
    return outcome;
}

// A map is searched twice on one board, as the tool runs scenarios: the
// second search must match a search on a freshly made board.
void RunMap(std::string_view text)
{
    TMovingAiMap map;
    if (const auto error = ReadMovingAiMap(text, map)) {
        CheckFaultPlace(text, *error, "map");
        // The reader must leave the map empty when it fails, even if it had already read some
        // rows.
        Require(map.Rows == 0 && map.Walls.empty(), "map: a rejected map kept its cells");
        return;
    }
    Require(map.Rows >= 1 && map.Rows <= MaxBoardRows && map.Columns >= 1 && map.Columns <= MaxBoardColumns,
        "map: size out of range");
    Require(map.Walls.size() == static_cast<std::size_t>(map.Rows) * static_cast<std::size_t>(map.Columns),
        "map: wrong number of cells");
    TBoard reused;
    MakeMapBoard(map, reused);
    // The places come from the text's length, so an input repeats exactly. A length of 100 gives
    // the seeds 100 and 703 for the first search, then 501 and 302 for the second. Start and goal
    // may fall on the same cell, which CheckPath accepts as a path of no steps.
    reused.MoveStart(PickedCell(reused, text.size()));
    reused.MoveGoal(PickedCell(reused, text.size() * 7 + 3));
    SearchOutcome(reused);
    // Comes after the first search and before the endpoints move again, so that the second search
    // does not start from the first one's places.
    ClearMapEndpoints(map, reused);
    reused.MoveStart(PickedCell(reused, text.size() * 5 + 1));
    reused.MoveGoal(PickedCell(reused, text.size() * 3 + 2));
    CheckGridSearches(GridOfMap(map), {reused.StartCell->ReihPosY(), reused.StartCell->SpaltPosX()},
        {reused.GoalCell->ReihPosY(), reused.GoalCell->SpaltPosX()});
    // Gets the same seeds as the second search on the reused board; otherwise the two outcomes
    // could not be compared.
    TBoard fresh;
    MakeMapBoard(map, fresh);
    fresh.MoveStart(PickedCell(fresh, text.size() * 5 + 1));
    fresh.MoveGoal(PickedCell(fresh, text.size() * 3 + 2));
    Require(SearchOutcome(reused) == SearchOutcome(fresh), "map: a search on a reused board differs from a fresh one");
    // A third board is needed because the other two have been searched, while CheckGridBoard
    // colours the path itself.
    TBoard shown;
    MakeMapBoard(map, shown);
    shown.MoveStart(PickedCell(shown, text.size() * 5 + 1));
    shown.MoveGoal(PickedCell(shown, text.size() * 3 + 2));
    CheckGridBoard(map, shown);
}

void RunScenarios(std::string_view text)
{
    std::vector<TScenario> scenarios;
    if (const auto error = ReadScenarios(text, scenarios)) {
        CheckFaultPlace(text, *error, "scenario");
        Require(scenarios.empty(), "scenario: a rejected file kept scenarios");
        return;
    }
    int lastLine = 1;
    for (const TScenario& s : scenarios) {
        Require(s.Line > lastLine && s.Line <= CountLines(text), "scenario: line numbers out of order");
        lastLine = s.Line;
        Require(!s.MapName.empty() && s.MapName.find_first_of(" \t") == std::string::npos,
            "scenario: a map name with blanks");
        Require(s.MapWidth >= 1 && s.MapWidth <= MaxBoardColumns && s.MapHeight >= 1 && s.MapHeight <= MaxBoardRows,
            "scenario: map size out of range");
        // Coordinates count from 0: a map width of 8 allows 0 to 7.
        Require(s.StartX >= 0 && s.StartX < s.MapWidth && s.GoalX >= 0 && s.GoalX < s.MapWidth && s.StartY >= 0
                && s.StartY < s.MapHeight && s.GoalY >= 0 && s.GoalY < s.MapHeight,
            "scenario: an endpoint outside the map");
        Require(s.Bucket >= 0 && !s.OptimalLength.empty(), "scenario: bucket or optimal length missing");
    }
}

} // namespace

// The result is 0 for accepted and rejected input alike; a failed check leaves only as an
// exception.
int RunBoardInput(const std::uint8_t* data, std::size_t size)
{
    // A view of the caller's bytes without a copy, so they must stay valid during the call. They
    // need no terminating zero.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (IsMovingAiMap(text)) {
        RunMap(text);
        return 0;
    }
    if (text.starts_with("version")) {
        RunScenarios(text);
        return 0;
    }
    TBoard board;
    if (const auto error = ReadBoard(text, board)) {
        CheckRejected(text, *error, board);
        return 0;
    }
    CheckShape(board);
    // Taken from the input, not from the board, so it can serve twice: to check the writer now,
    // and as the unmarked text after the search.
    const std::string written = Canonical(text);
    Require(WriteBoard(board) == written, "the board written back differs from the text read");
    TPathSearch search(board);
    search.FindPath();
    Require(search.PathFound == GoalReachable(board), "the search and the step rules disagree on a path");
    CheckPath(board, search.PathFound);
    CheckWrittenPath(board, written);
    // Searches again, so the picture and strip checks that follow see the colours of this second
    // run, which was just found to give the same text.
    CheckRepeatable(board, search);
    CheckPicture(board);
    CheckStripsOfBoard(board);
    CheckGridSearches(TGrid::FromBoard(board), {board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()},
        {board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX()});
    return 0;
}

} // namespace vantrel
