/*
 * Holds the German pseudocode of seven searches as compile-time tables and finds the line at which
 * a stepped search stands. PseudocodeOf picks the table by the rule with which the search takes
 * its cells, and CodeLineAt then looks through that table for the line carrying a given
 * TCodePoint. Lines that several searches share are constants, and Lines joins groups of them into
 * one table. The texts are only Marked here, so whoever shows them has to pass them through
 * Translated. The tables live as long as the program, which keeps the returned spans valid.
 */
#include "plate/Pseudocode.h"

#include "program/TextMark.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace vantrel {

namespace {

// The lines the best-first searches share; each differs in how it takes a
// cell and whether a cheaper way re-links an open one.
constexpr TCodeLine BeginLine{Marked("offen := [Start]; Start.G := 0"), TCodePoint::Begin};
// Without a TCodePoint a line is text only: CodeLineAt can never return it.
constexpr TCodeLine LoopLine{Marked("solange offen nicht leer ist:")};
// A cell whose G drops goes into the open list a second time and its older entry stays, so a cell
// can be taken out after it was closed.
constexpr TCodeLine StaleLine{Marked("  war Z schon geschlossen: weiter  // ein veralteter Eintrag")};
// The goal counts when it is taken out, not when it is first seen as a neighbour: until then a
// cheaper way may still lower its G. OwnCode has its own goal line because it ends on seeing the
// goal.
constexpr TCodeLine GoalTakenLine{Marked("  ist Z das Ziel: Weg gefunden, Ende"), TCodePoint::Goal};
constexpr TCodeLine CloseLine{Marked("  Z schließen")};
constexpr TCodeLine EachLine{Marked("  für jeden der 8 Nachbarn N von Z:"), TCodePoint::Neighbours};
constexpr TCodeLine SkipLine{Marked("    außerhalb, Wand oder geschlossen: überspringen")};
constexpr TCodeLine DiagonalLine{Marked("    diagonal an einer Wandecke vorbei: überspringen")};
// From a Z.G of 20 a straight step gives 30 and a diagonal one 34; 14 is about 10 times the root
// of 2.
constexpr TCodeLine CostLine{Marked("    g := Z.G + 10 gerade, 14 diagonal")};
constexpr TCodeLine NoPathLine{Marked("kein Weg: die offene Liste ist leer"), TCodePoint::NoPath};

// This search keeps its open list sorted by descending F, so it takes from the end, and it sorts
// after the neighbours are added. It changes the parent on an equal cost too (N.G >= g), where
// CheaperLine asks for a truly lower one: with N.G and g both 24 only this search re-links N.
constexpr std::array OwnCode{
    BeginLine,
    LoopLine,
    TCodeLine{Marked("  Z := letzte Zelle von offen  // das niedrigste F"), TCodePoint::Take},
    CloseLine,
    EachLine,
    SkipLine,
    DiagonalLine,
    CostLine,
    TCodeLine{Marked("    ist N offen und N.G >= g: N.G := g, N.Vorgänger := Z")},
    TCodeLine{Marked("    ist N neu: G, H und F setzen, N.Vorgänger := Z,")},
    TCodeLine{Marked("      N hinten an offen anhängen"), TCodePoint::Append},
    TCodeLine{Marked("    ist N das Ziel: Weg gefunden, Ende"), TCodePoint::Goal},
    TCodeLine{Marked("  offen nach F absteigend sortieren  // Quicksort")},
    TCodeLine{Marked("  Z aus offen entfernen")},
    NoPathLine,
};

// The sentence runs on into the next table line, so a line saying how N enters the open list must
// follow directly.
constexpr TCodeLine CheaperLine{Marked("    ist N neu oder N.G > g: N.G := g, N.Vorgänger := Z,")};

// The lines in the order given, one table.
template <std::size_t... Counts>
constexpr auto Lines(const std::array<TCodeLine, Counts>&... parts)
{
    // The fold adds up the sizes of the parts and needs at least one part. The braces initialise
    // the lines before the copies overwrite them.
    std::array<TCodeLine, (Counts + ...)> lines{};
    // The place where the next part begins. The comma fold runs from left to right, so each copy
    // sees the sizes before it: for AStarCode the parts of 2, 2, 6 and 4 lines start at 0, 2, 4
    // and 10 and give 14 lines.
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), lines.begin() + static_cast<std::ptrdiff_t>(at)), at += Counts), ...);
    return lines;
}

// Shared by the three searches that are put together with Lines.
constexpr std::array Opening{BeginLine, LoopLine};
// A best-first search's taken cell, up to each of its neighbours' cost.
constexpr std::array TakenCell{StaleLine, GoalTakenLine, CloseLine, EachLine, SkipLine, DiagonalLine};

// Of two open cells with F 60, the one with H 20 goes before the one with H 30; only when H is
// equal too does the place on the board decide.
constexpr auto AStarCode = Lines(Opening,
    std::array{TCodeLine{Marked("  Z := aus offen die Zelle mit kleinstem F = G + H"), TCodePoint::Take},
        TCodeLine{Marked("       // gleiches F: kleineres H, dann weiter oben, dann weiter links")}},
    TakenCell,
    std::array{CostLine, CheaperLine,
        TCodeLine{Marked("      H := Schätzung bis zum Ziel; N mit F := g + H in offen"), TCodePoint::Append},
        NoPathLine});

// No H is computed here, so a tie in G goes straight to the place on the board.
constexpr auto DijkstraCode = Lines(Opening,
    std::array{TCodeLine{Marked("  Z := aus offen die Zelle mit kleinstem G"), TCodePoint::Take},
        TCodeLine{Marked("       // gleiches G: weiter oben, dann weiter links")}},
    TakenCell,
    std::array{CostLine, CheaperLine, TCodeLine{Marked("      N mit G in offen"), TCodePoint::Append}, NoPathLine});

// The lines breadth-first and depth-first share: they count moves and never
// look at a cell twice.
constexpr TCodeLine SeenLine{Marked("    außerhalb, Wand oder schon gesehen: überspringen")};
// A cell is reached only once, so its parent is set without comparing costs. A diagonal step
// counts one move, like a straight one.
constexpr TCodeLine MoveCountLine{Marked("    N.Züge := Z.Züge + 1, N.Vorgänger := Z")};

// There is neither a line for stale entries nor one for closing: SeenLine keeps a cell from
// entering the queue twice.
constexpr std::array BreadthFirstCode{
    TCodeLine{Marked("Schlange := [Start]; Start.Züge := 0"), TCodePoint::Begin},
    TCodeLine{Marked("solange die Schlange nicht leer ist:")},
    TCodeLine{Marked("  Z := vorderste Zelle der Schlange"), TCodePoint::Take},
    TCodeLine{Marked("       // wer zuerst kam, geht zuerst")},
    GoalTakenLine,
    EachLine,
    SeenLine,
    DiagonalLine,
    MoveCountLine,
    TCodeLine{Marked("    N hinten an die Schlange stellen"), TCodePoint::Append},
    TCodeLine{Marked("  // Die Kosten der Schritte zählen nicht, nur ihre Zahl.")},
    TCodeLine{Marked("kein Weg: die Schlange ist leer"), TCodePoint::NoPath},
};

// CostLine and CheaperLine are left out: with no cost to compare, the first parent found stays.
constexpr auto GreedyCode = Lines(Opening,
    std::array{TCodeLine{Marked("  Z := aus offen die Zelle mit kleinstem H"), TCodePoint::Take},
        TCodeLine{Marked("       // gleiches H: weiter oben, dann weiter links")}},
    TakenCell,
    std::array{TCodeLine{Marked("    ist N neu: N.Vorgänger := Z  // der erste Vorgänger bleibt")},
        TCodeLine{Marked("      H := Schätzung bis zum Ziel; N mit H in offen"), TCodePoint::Append},
        TCodeLine{Marked("  // Die Kosten bisher zählen nicht, nur die Schätzung.")}, NoPathLine});

// The same steps as BreadthFirstCode with a stack for the queue; only the end from which a cell is
// taken differs.
constexpr std::array DepthFirstCode{
    TCodeLine{Marked("Stapel := [Start]; Start.Züge := 0"), TCodePoint::Begin},
    TCodeLine{Marked("solange der Stapel nicht leer ist:")},
    TCodeLine{Marked("  Z := oberste Zelle des Stapels"), TCodePoint::Take},
    TCodeLine{Marked("       // wer zuletzt kam, geht zuerst")},
    GoalTakenLine,
    EachLine,
    SeenLine,
    DiagonalLine,
    MoveCountLine,
    TCodeLine{Marked("    N oben auf den Stapel legen"), TCodePoint::Append},
    TCodeLine{Marked("  // Der zuletzt gesehene Nachbar wird als nächster erweitert.")},
    TCodeLine{Marked("kein Weg: der Stapel ist leer"), TCodePoint::NoPath},
};

// The search sits inside a repeated pass, so its lines are indented one level deeper and the
// shared lines do not fit. Each pass leaves out cells whose F exceeds the bound and remembers the
// smallest such F: with a bound of 40 and cells left out at 48 and 54, the next pass runs with 48.
// If nothing was left out, a higher bound would reach nothing new, so there is no path.
constexpr std::array IdaStarCode{
    TCodeLine{Marked("Schranke := H(Start)"), TCodePoint::Begin},
    TCodeLine{Marked("wiederhole:")},
    TCodeLine{Marked("  Stapel := [Start]; Start.G := 0; nächste := unendlich")},
    TCodeLine{Marked("  solange der Stapel nicht leer ist:")},
    TCodeLine{Marked("    Z := oberste Zelle des Stapels  // wer zuletzt kam"), TCodePoint::Take},
    TCodeLine{Marked("    war Z schon geschlossen: weiter  // ein veralteter Eintrag")},
    TCodeLine{Marked("    ist Z das Ziel: Weg gefunden, Ende"), TCodePoint::Goal},
    TCodeLine{Marked("    Z schließen")},
    TCodeLine{Marked("    für jeden der 8 Nachbarn N von Z:"), TCodePoint::Neighbours},
    TCodeLine{Marked("      außerhalb, Wand oder an einer Wandecke vorbei: überspringen")},
    TCodeLine{Marked("      g := Z.G + 10 gerade, 14 diagonal; F := g + H(N)")},
    TCodeLine{Marked("      ist F größer als die Schranke: nächste := min(nächste, F)")},
    TCodeLine{Marked("      sonst, ist N neu oder N.G > g: N.G := g, N.Vorgänger := Z,")},
    TCodeLine{Marked("        N oben auf den Stapel legen"), TCodePoint::Append},
    TCodeLine{Marked("  nächste ist unendlich: kein Weg, Ende"), TCodePoint::NoPath},
    TCodeLine{Marked("  Schranke := nächste  // nach 2 000 000 Erweiterungen: aufgeben")},
};

} // namespace

// A new rule needs both a table above and a case here.
std::span<const TCodeLine> PseudocodeOf(TTakeRule rule)
{
    switch (rule) {
    case TTakeRule::QuickSortLast:
        return OwnCode;
    case TTakeRule::LowestSum:
        return AStarCode;
    case TTakeRule::LowestCost:
        return DijkstraCode;
    case TTakeRule::FirstIn:
        return BreadthFirstCode;
    case TTakeRule::LowestEstimate:
        return GreedyCode;
    case TTakeRule::LastIn:
        return DepthFirstCode;
    case TTakeRule::LastWithinBound:
        return IdaStarCode;
    }
    // Reached only by a value that none of the cases names; the own search's code stands in for
    // it.
    return OwnCode;
}

// The first matching line wins, so a table should carry each point at most once. Asking for None
// gives -1 although many lines carry it, as it means that no place is meant.
int CodeLineAt(std::span<const TCodeLine> code, TCodePoint point)
{
    // The goal is at index 11 in OwnCode, where it is tested among the neighbours, but at 5 in
    // AStarCode, where it is tested right after the cell is taken.
    const auto found = std::find_if(code.begin(), code.end(),
        [point](const TCodeLine& line) { return line.Point == point && point != TCodePoint::None; });
    return found == code.end() ? -1 : static_cast<int>(found - code.begin());
}

} // namespace vantrel
