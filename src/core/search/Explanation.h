#pragma once

#include "search/CellPlace.h"
#include "search/MoveRule.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

// What became of a neighbour of the expanded cell, in the order of
// FateTable.
enum class TNeighbourFate : std::uint8_t {
    New, // put in the open list
    Better, // in the open list, and reached more cheaply now (own search: or as cheaply)
    Kept, // in the open list, not improved
    Closed, // skipped: expanded before
    Wall, // skipped: a wall
    Blocked, // a diagonal step the move rule refuses
    Outside, // beyond the board
    OverBound, // IDA*: its cost plus estimate is above the pass's bound
};

// Why a search took the cell it expanded: each search's own rule, in the
// order of TakeRuleTable.
enum class TTakeRule : std::uint8_t {
    QuickSortLast, // own search: lowest F, and of those the one the quicksort left last
    LowestSum, // A*: lowest cost plus estimate, then lower estimate, top, left
    LowestCost, // Dijkstra: lowest cost so far, then top, left
    FirstIn, // breadth-first: first in, first out
    LowestEstimate, // greedy: lowest estimate, then top, left
    LastIn, // depth-first: last in, first out
    LastWithinBound, // IDA*: last in, first out, within the pass's bound
};

// The quantities a search works with, which its readouts show and no more.
enum class TSearchQuantities : std::uint8_t {
    CostEstimateSum, // G, H and F
    Cost, // G
    Estimate, // H
    Moves, // the moves from the start, kept as G
};

// A cell's values as a search has them: cost so far (G), estimate (H),
// their sum (F). None where the search never computed it.
struct TScores {
    std::optional<double> G;
    std::optional<double> H;
    std::optional<double> F;
    bool operator==(const TScores&) const = default;
};

// One of the eight neighbours of an expanded cell.
struct TNeighbourLook {
    TCellPlace Place;
    TNeighbourFate Fate = TNeighbourFate::Outside;
    TScores Scores; // after the step; none for outside, wall and closed
    std::optional<double> FromG; // before the step: for better and kept, where the search has a G
    bool operator==(const TNeighbourLook&) const = default;
};

inline constexpr std::size_t NeighbourCount = 8;

// One expansion as the search made it: what it took, why, and what it did
// with each neighbour.
struct TStepExplanation {
    std::int64_t Step = 0; // from 1
    TCellPlace Cell;
    TScores Scores;
    std::int64_t Open = 0; // the open cells when it was taken, itself among them
    std::int64_t Tied = 0; // of those, the ones with its key (the own search: its F)
    TTakeRule Rule = TTakeRule::QuickSortLast;
    // In the order examined: row by row from above left to below right.
    std::array<TNeighbourLook, NeighbourCount> Neighbours;
    bool Goal = false; // the goal entered the open list in this step
};

// Takes each step as a search makes it; false stops the search after it.
using TStepSink = std::function<bool(const TStepExplanation& step)>;

// A fate's name in the tool's output and what it means, in English.
struct TFateRow {
    TNeighbourFate Fate;
    std::string_view Name;
    std::string_view Meaning;
};

inline constexpr TFateRow FateTable[] = {
    {TNeighbourFate::New, "new", "put in the open list"},
    {TNeighbourFate::Better, "better", "in the open list, reached at least as cheaply now: re-linked"},
    {TNeighbourFate::Kept, "kept", "in the open list, not improved"},
    {TNeighbourFate::Closed, "closed", "skipped, expanded before"},
    {TNeighbourFate::Wall, "wall", "skipped, a wall"},
    {TNeighbourFate::Blocked, "blocked", "a diagonal step the move rule refuses"},
    {TNeighbourFate::Outside, "outside", "beyond the board"},
    {TNeighbourFate::OverBound, "over", "skipped, its cost plus estimate is above the pass's bound"},
};

// The words of a take rule: the key it orders by and the sentence that
// gives the reason, in English, with %1 the key's value, %2 the open cells
// and %3 the tied ones.
struct TTakeRuleRow {
    TTakeRule Rule;
    std::string_view Key;
    std::string_view Reason;
};

inline constexpr TTakeRuleRow TakeRuleTable[] = {
    {TTakeRule::QuickSortLast, "F",
        "It has the lowest F of the open list, %1; %3 of the %2 open cells have that F, and the quicksort left this "
        "one last among them."},
    {TTakeRule::LowestSum, "F",
        "It has the lowest cost plus estimate, F %1; %3 of the %2 open cells have that F, and of those the lower "
        "estimate goes first, then the cell nearer the top, then the one further left."},
    {TTakeRule::LowestCost, "G",
        "It has the lowest cost so far, G %1; %3 of the %2 open cells have that G, and of those the cell nearer the "
        "top goes first, then the one further left."},
    {TTakeRule::FirstIn, "moves",
        "It came into the open list first, %1 moves from the start; %3 of the %2 open cells are as many moves from "
        "the start."},
    {TTakeRule::LowestEstimate, "H",
        "It has the lowest estimate, H %1; %3 of the %2 open cells have that H, and of those the cell nearer the top "
        "goes first, then the one further left."},
    {TTakeRule::LastIn, "moves",
        "It came into the open list last, %1 moves from the start; %3 of the %2 open cells are as many moves from "
        "the start."},
    {TTakeRule::LastWithinBound, "F",
        "It came into the open list last, with F %1 within the pass's bound; %3 of the %2 open cells have that F."},
};

const TFateRow& FateRowOf(TNeighbourFate fate);
const TTakeRuleRow& TakeRuleRowOf(TTakeRule rule);

// The value of the key the step's cell was taken by; none for the own
// search's start, which has no F before its first expansion.
std::optional<double> TakeKeyOf(const TStepExplanation& step);

// How a search's values are written.
enum class TScoreForm : std::uint8_t {
    Whole, // the demo rule's costs (the own search's too), and moves
    EightDecimals, // the octile rule's costs
};

TScoreForm ScoreFormOf(TSearchQuantities quantities, TMoveRule rule);

std::string ScoreText(double value, TScoreForm form);

// The step in English: what was taken with its values, why, then a line
// for each neighbour and whether the goal was reached.
std::string ExplanationText(const TStepExplanation& step, TScoreForm form);

} // namespace vantrel
