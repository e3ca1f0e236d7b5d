/*
 * Builds the window's status lines and open list rows, for the own search from its cells and for a
 * comparison from its traces. Small helpers word a place, a kind, the scores and a parent's
 * direction, and the public functions fill them into translated sentences. Scores depend on the
 * quantities a search works with, so a text never shows a value that the search has no use for.
 * Both kinds of open list end up in the same row type and order, with the next cell last.
 */
#include "plate/SearchTexts.h"

#include "compare/Comparison.h"
#include "compare/SearchTable.h"
#include "compare/StepRecorder.h"
#include "plate/ComparisonTexts.h"
#include "plate/WindowKeys.h"
#include "plate/WindowLanguage.h"
#include "search/Board.h"
#include "search/PathSearch.h"

#include <cmath>
#include <optional>

namespace vantrel {

namespace {

std::string Place(const TCell& cell)
{
    return Filled(
        Translated("Zeile %1, Spalte %2"), {std::to_string(cell.ReihPosY()), std::to_string(cell.SpaltPosX())});
}

// A value the search never computed shows as a dash, not as 0.
std::string Number(const std::optional<double>& value)
{
    // The scores are whole numbers held as double; the cast makes 34 of 34.0 instead of printing
    // decimals.
    return value ? std::to_string(static_cast<long long>(*value)) : "\u2013";
}

// Only the values the search's quantities hold: moves for breadth-first.
std::string Scores(const TScores& scores, TSearchQuantities quantities)
{
    switch (quantities) {
    case TSearchQuantities::CostEstimateSum:
        return Filled(Translated("G %1, H %2, F %3"), {Number(scores.G), Number(scores.H), Number(scores.F)});
    case TSearchQuantities::Cost:
        return Filled(Translated("G %1"), {Number(scores.G)});
    case TSearchQuantities::Estimate:
        return Filled(Translated("H %1"), {Number(scores.H)});
    case TSearchQuantities::Moves:
        // Only exactly one move takes the singular. An empty G is not equal to 1.0, so a dash goes
        // with the plural.
        return Filled(scores.G == 1.0 ? Translated("%1 Zug") : Translated("%1 Züge"), {Number(scores.G)});
    }
    return {};
}

// The own search puts the start in its list unscored: it has a G of 0 but
// neither H nor F.
std::string Scores(const TCell& cell, bool start)
{
    // The start reads "G 0, H –, F –", since the H and F stored in its cell do not come from this
    // search.
    const TScores scores{cell.G, start ? std::nullopt : std::optional<double>(cell.H),
        start ? std::nullopt : std::optional<double>(cell.F)};
    // The first row of SearchTable is the own search's.
    return Scores(scores, SearchTable[0].Quantities);
}

std::string Kind(const TBoard& board, const TCell& cell)
{
    // Cells are recognised by address, so the caller must pass the board's own cell and not a
    // copy. The case of both comes first, or such a cell would be called the start only.
    if (&cell == board.StartCell && &cell == board.GoalCell)
        return Translated("Start und Ziel");
    if (&cell == board.StartCell)
        return Translated("Start");
    if (&cell == board.GoalCell)
        return Translated("Ziel");
    return cell.State() >= StateWall ? Translated("Wand") : Translated("frei");
}

// Where a neighbour lies, from the rows and columns to go to it.
std::string Direction(int dr, int dc)
{
    // Rows grow downwards and columns to the right: dr -1 with dc 1 gives "oben rechts".
    const std::string vertical = dr < 0 ? Translated("oben") : dr > 0 ? Translated("unten") : "";
    const std::string horizontal = dc < 0 ? Translated("links") : dc > 0 ? Translated("rechts") : "";
    // With one part empty, joining the two yields the other without a stray space.
    if (vertical.empty() || horizontal.empty())
        return vertical + horizontal;
    return Filled(Translated("%1 %2"), {vertical, horizontal});
}

// Starts with a comma because it is appended to a cell's text.
std::string Parent(int dr, int dc)
{
    return Filled(Translated(", Vorgänger %1"), {Direction(dr, dc)});
}

} // namespace

// The key names are looked up on each call, so the text names the keys as they are assigned in the
// window.
std::string NoSearchText()
{
    return Filled(
        Translated("Noch keine Suche. %1: ein Schritt, %2: Ablauf, %3: zu Ende, %4: Suche zeigen, %5: offene Liste"),
        {KeyNameOf(TPlateAction::Step), KeyNameOf(TPlateAction::Play), KeyNameOf(TPlateAction::FinishSearch),
            KeyNameOf(TPlateAction::ShowSearch), KeyNameOf(THostAction::OpenList)});
}

// Call this after the expansion: the length of the order is the step's number, and its front must
// exist. The first cell expanded is the start, whose H and F show as dashes.
std::string StepText(const TPathSearch& search, const TCell& expanded)
{
    return Filled(Translated("Schritt %1: %2 erweitert (%3), %4 offen"),
        {std::to_string(search.ExpansionOrder().size()), Place(expanded),
            Scores(expanded, search.ExpansionOrder().front() == &expanded), std::to_string(search.OpenList->Count())});
}

std::string EndText(const TBoard& board, const TPathSearch& search)
{
    // Both endings use these counts, so they are worded once and filled in as a single value.
    const std::string counts = Filled(Translated("%1 Zellen erweitert, %2 offen"),
        {std::to_string(search.ExpansionOrder().size()), std::to_string(search.OpenList->Count())});
    if (!search.PathFound)
        return Filled(Translated("Kein Weg: die offene Liste ist leer, das Ziel wurde nicht erreicht. %1."), {counts});
    // The goal's G is the cost of the whole path.
    return Filled(Translated("Weg gefunden: Kosten %1, %2, Weg %3 Zellen zwischen Start und Ziel."),
        {std::to_string(board.GoalCell->G), counts, std::to_string(search.CellsBetween().size())});
}

std::string CellText(const TBoard& board, const TPathSearch& search, const TCell& cell)
{
    std::string text = Place(cell) + ": " + Kind(board, cell);
    // Asked of the search, as the cell itself only knows whether it is closed.
    const bool open = search.InOpenList(cell);
    // The search has not reached this cell, so its G, H and F say nothing about it.
    if (!open && !cell.Closed)
        return text;
    text += Filled(
        open ? Translated(", offen, %1") : Translated(", geschlossen, %1"), {Scores(cell, &cell == board.StartCell)});
    // The start's parent is a link left from an earlier search.
    if (&cell != board.StartCell && cell.Parent != nullptr)
        text += Parent(cell.Parent->ReihPosY() - cell.ReihPosY(), cell.Parent->SpaltPosX() - cell.SpaltPosX());
    return text;
}

// The comparison leaves the board's cells alone, so cost, state and parent come from its trace;
// the cell gives only place and kind.
std::string ComparisonCellText(const TBoard& board, const TComparison& comparison, const TCell& cell)
{
    std::string text = Place(cell) + ": " + Kind(board, cell);
    const int row = cell.ReihPosY();
    const int column = cell.SpaltPosX();
    const TCellTrace trace = comparison.TraceAt(row, column);
    // Also guards the uses of Chosen below, which need a value.
    if (trace.Visit == TCellVisit::Unseen || !comparison.Chosen())
        return text;
    const TSearchQuantities quantities = SearchRowOf(*comparison.Chosen()).Quantities;
    // The trace holds no estimate, so it is worked out again from the distance to the goal: 3 rows
    // and 5 columns make 3 diagonal and 2 straight steps.
    const TStepCounts estimate = OctileSteps(board.GoalCell->ReihPosY() - row, board.GoalCell->SpaltPosX() - column);
    text
        += Filled(trace.Visit == TCellVisit::Open ? Translated("; %1: offen, %2") : Translated("; %1: geschlossen, %2"),
            {ComparisonName(*comparison.Chosen()),
                Scores(ScoresOf(quantities, TMoveRule::Demo, trace.Cost, estimate), quantities)});
    // The trace says itself whether there is a parent, so the start needs no special case as in
    // CellText.
    if (trace.Parent)
        text += Parent(trace.Parent->Row - row, trace.Parent->Column - column);
    return text;
}

// The semicolon joins it to the status line before it.
std::string CellsShownNote()
{
    return Translated("; Zellen im Bild");
}

// Position is the index in the list, whose last item is the one the search takes next.
std::vector<TOpenListRow> OpenListRows(const TPathSearch& search)
{
    const TList& list = *search.OpenList;
    std::vector<TOpenListRow> rows;
    rows.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        const TCell& cell = *list.Items(i);
        rows.push_back({i, cell.ReihPosY(), cell.SpaltPosX(), cell.G, cell.H, cell.F});
    }
    return rows;
}

std::vector<TOpenListRow> ComparisonOpenListRows(const std::vector<TOpenCell>& cells)
{
    // Rows hold plain integers, so a missing value has to become 0 here, unlike the dash in the
    // status texts.
    const auto whole = [](std::optional<double> value) { return static_cast<int>(std::lround(value.value_or(0))); };
    std::vector<TOpenListRow> rows;
    rows.reserve(cells.size());
    // Read backwards, because the cells come with the next one first: A, B, C are listed as C at
    // 0, B at 1 and A at 2.
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        // Taken before the row is added, so positions count from 0.
        const int position = static_cast<int>(rows.size());
        rows.push_back({position, cell->Place.Row, cell->Place.Column, whole(cell->Scores.G), whole(cell->Scores.H),
            whole(cell->Scores.F)});
    }
    return rows;
}

} // namespace vantrel
