/*
 * Builds one fixed search step whose numbers can be checked by hand, with the eight neighbours
 * listed row by row around its cell.
 */
#include "HandWorkedStep.h"

namespace vantrel::testing_support {

namespace {

TNeighbourLook Look(int row, int column, TNeighbourFate fate, TScores scores = {}, std::optional<double> fromG = {})
{
    return {{row, column}, fate, scores, fromG};
}

} // namespace

TStepExplanation HandWorkedStep()
{
    TStepExplanation step;
    step.Step = 2;
    step.Cell = {5, 7};
    step.Scores = {10, 60, 70};
    step.Open = 4;
    step.Tied = 3;
    step.Rule = TTakeRule::QuickSortLast;
    // From the cell's 10, a straight neighbour costs 10 more and a diagonal one 14 more; the third
    // score is the sum, as in 24 + 70 = 94.
    step.Neighbours = {
        Look(4, 6, TNeighbourFate::New, {24, 70, 94}),
        Look(4, 7, TNeighbourFate::Better, {20, 60, 80}, 28),
        Look(4, 8, TNeighbourFate::Kept, {24, 50, 74}, 24),
        Look(5, 6, TNeighbourFate::Closed),
        Look(5, 8, TNeighbourFate::Wall),
        Look(6, 6, TNeighbourFate::Blocked),
        Look(6, 7, TNeighbourFate::Outside),
        Look(6, 8, TNeighbourFate::New, {24, 0, 24}),
    };
    step.Goal = true;
    return step;
}

} // namespace vantrel::testing_support
