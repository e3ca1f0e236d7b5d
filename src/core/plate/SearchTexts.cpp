#include "SearchTexts.h"

#include "Board.h"
#include "PathSearch.h"

namespace vantrel {

namespace {

std::string Place(const TCell& cell)
{
    return "Zeile " + std::to_string(cell.ReihPosY()) + ", Spalte " + std::to_string(cell.SpaltPosX());
}

std::string Scores(const TCell& cell)
{
    return "G " + std::to_string(cell.G) + ", H " + std::to_string(cell.H) + ", F " + std::to_string(cell.F);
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

// Where the neighbour `to` lies seen from `from`.
std::string Direction(const TCell& from, const TCell& to)
{
    const int dr = to.ReihPosY() - from.ReihPosY();
    const int dc = to.SpaltPosX() - from.SpaltPosX();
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
    return "Noch keine Suche. N: ein Schritt, P: Ablauf, Esc: zu Ende, V: Suche zeigen, L: offene Liste";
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
        text += ", Vorg\u00e4nger " + Direction(cell, *cell.Parent);
    return text;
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
