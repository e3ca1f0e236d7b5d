#include "SearchTexts.h"

#include "Board.h"
#include "Comparison.h"
#include "ComparisonTexts.h"
#include "PathSearch.h"
#include "WindowKeys.h"

namespace vantrel {

namespace {

std::string Place(const TCell& cell)
{
    return "Zeile " + std::to_string(cell.ReihPosY()) + ", Spalte " + std::to_string(cell.SpaltPosX());
}

std::string Scores(long long g, long long h, long long f)
{
    return "G " + std::to_string(g) + ", H " + std::to_string(h) + ", F " + std::to_string(f);
}

std::string Scores(const TCell& cell)
{
    return Scores(cell.G, cell.H, cell.F);
}

const char* Kind(const TBoard& board, const TCell& cell)
{
    if (&cell == board.StartCell && &cell == board.GoalCell)
        return "Start und Ziel";
    if (&cell == board.StartCell)
        return "Start";
    if (&cell == board.GoalCell)
        return "Ziel";
    return cell.State() >= StateWall ? "Wand" : "frei";
}

// Where a neighbour lies, from the rows and columns to go to it.
std::string Direction(int dr, int dc)
{
    const std::string vertical = dr < 0 ? "oben" : dr > 0 ? "unten"
                                                          : "";
    const std::string horizontal = dc < 0 ? "links" : dc > 0 ? "rechts"
                                                             : "";
    if (vertical.empty() || horizontal.empty())
        return vertical + horizontal;
    return vertical + " " + horizontal;
}

} // namespace

std::string NoSearchText()
{
    return "Noch keine Suche. " + KeyNameOf(TWindowAction::Step) + ": ein Schritt, " + KeyNameOf(TWindowAction::Play)
        + ": Ablauf, " + KeyNameOf(TWindowAction::FinishSearch) + ": zu Ende, " + KeyNameOf(TWindowAction::ShowSearch)
        + ": Suche zeigen, " + KeyNameOf(TWindowAction::OpenList) + ": offene Liste";
}

std::string StepText(const TPathSearch& search, const TCell& expanded)
{
    return "Schritt " + std::to_string(search.ExpansionOrder().size()) + ": " + Place(expanded) + " erweitert ("
        + Scores(expanded) + "), " + std::to_string(search.OpenList->Count()) + " offen";
}

std::string EndText(const TBoard& board, const TPathSearch& search)
{
    const std::string counts = std::to_string(search.ExpansionOrder().size()) + " Zellen erweitert, "
        + std::to_string(search.OpenList->Count()) + " offen";
    if (!search.PathFound)
        return "Kein Weg: die offene Liste ist leer, das Ziel wurde nicht erreicht. " + counts + ".";
    return "Weg gefunden: Kosten " + std::to_string(board.GoalCell->G) + ", " + counts + ", Weg "
        + std::to_string(search.CellsBetween().size()) + " Zellen zwischen Start und Ziel.";
}

std::string CellText(const TBoard& board, const TPathSearch& search, const TCell& cell)
{
    std::string text = Place(cell) + ": " + Kind(board, cell);
    const bool open = search.InOpenList(cell);
    if (!open && !cell.Closed)
        return text;
    text += open ? ", offen, " : ", geschlossen, ";
    text += Scores(cell);
    // The start's parent is a link left from an earlier search.
    if (&cell != board.StartCell && cell.Parent != nullptr)
        text += ", Vorg\u00e4nger "
            + Direction(cell.Parent->ReihPosY() - cell.ReihPosY(), cell.Parent->SpaltPosX() - cell.SpaltPosX());
    return text;
}

std::string ComparisonCellText(const TBoard& board, const TComparison& comparison, const TCell& cell)
{
    std::string text = Place(cell) + ": " + Kind(board, cell);
    const int row = cell.ReihPosY();
    const int column = cell.SpaltPosX();
    const TCellTrace trace = comparison.TraceAt(row, column);
    if (trace.Visit == TCellVisit::Unseen || !comparison.Chosen())
        return text;
    text += "; " + ComparisonName(*comparison.Chosen());
    text += trace.Visit == TCellVisit::Open ? ": offen, " : ": geschlossen, ";
    const auto g = static_cast<long long>(PathCost(TMoveRule::Demo, trace.Cost));
    const auto h = static_cast<long long>(
        PathCost(TMoveRule::Demo, OctileSteps(board.GoalCell->ReihPosY() - row, board.GoalCell->SpaltPosX() - column)));
    text += Scores(g, h, g + h);
    if (trace.Parent)
        text += ", Vorg\u00e4nger " + Direction(trace.Parent->Row - row, trace.Parent->Column - column);
    return text;
}

std::string CellsShownNote()
{
    return "; Zellen im Bild";
}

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

} // namespace vantrel
