#include "search/Explanation.h"
#include "compare/GridSearch.h"
#include "compare/GridSteps.h"
#include "compare/SearchTable.h"
#include "formats/BoardText.h"
#include "grid/Grid.h"
#include "search/Board.h"
#include "search/PathSearch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// The steps of a search on a board text: the own search (no algorithm)
// stepped, or a comparison search under the demo rule.
std::vector<TStepExplanation> ExplainedSteps(std::optional<TGridAlgorithm> algorithm, const std::string& text)
{
    TBoard board;
    EXPECT_FALSE(ReadBoard(text, board));
    std::vector<TStepExplanation> steps;
    if (algorithm) {
        const TCellPlace start{board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()};
        const TCellPlace goal{board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX()};
        TGridSearch(TGrid::FromBoard(board))
            .Explain(*algorithm, TMoveRule::Demo, start, goal, [&steps](const auto& step) {
                steps.push_back(step);
                return true;
            });
        return steps;
    }
    TPathSearch search(board);
    search.ExplainSteps(true);
    search.BeginSearch();
    while (!search.Ended()) {
        search.Step();
        steps.push_back(*search.LastStep());
    }
    return steps;
}

std::string Value(const std::optional<double>& value)
{
    return value ? std::to_string(static_cast<long long>(*value)) : "-";
}

std::string ScoresOf(const TScores& scores)
{
    return Value(scores.G) + "/" + Value(scores.H) + "/" + Value(scores.F);
}

// "2,1 g/h/f open N tied T: fate fate(g/h/f) better(g/h/f<from) ... goal":
// the step in one line, the neighbours in their order.
std::string Compact(const TStepExplanation& step)
{
    std::string text = std::to_string(step.Cell.Row) + "," + std::to_string(step.Cell.Column) + " "
        + ScoresOf(step.Scores) + " open " + std::to_string(step.Open) + " tied " + std::to_string(step.Tied) + ":";
    for (const TNeighbourLook& look : step.Neighbours) {
        text.append(" ").append(FateRowOf(look.Fate).Name);
        if (look.Scores == TScores{})
            continue;
        text.append("(").append(ScoresOf(look.Scores));
        if (look.FromG)
            text.append("<").append(Value(look.FromG));
        text.append(")");
    }
    if (step.Goal)
        text.append(" goal");
    return text;
}

// Start (2,1), goal (0,3); the wall at (0,2) refuses the demo rule's
// diagonal steps into (1,2), (0,1) and (0,3).
constexpr const char* WallBesideTheGoal = "..#G\n....\n.S..\n";
// An open board: the own search's F and A*'s key tie.
constexpr const char* OpenBoard = "S...\n....\n...G\n";

struct TExplainedCase {
    const char* Name;
    std::optional<TGridAlgorithm> Algorithm; // none: the own search
    const char* Board;
    std::int64_t Step;
    const char* Expected;
};

std::ostream& operator<<(std::ostream& out, const TExplainedCase& c)
{
    return out << c.Name;
}

class ExplainedStep : public testing::TestWithParam<TExplainedCase> {};

// Worked by hand from the searches' rules: G 10 straight, 14 diagonal; the
// own search's H ten times the rows and columns to go, the others' the
// octile distance; a value a search does not compute is "-".
const TExplainedCase ExplainedCases[] = {
    // The start, unscored; a diagonal beside the wall is scored, then
    // refused.
    {"OwnStart", std::nullopt, WallBesideTheGoal, 1,
        "2,1 0/-/- open 1 tied 1: new(14/40/54) new(10/30/40) blocked(14/20/34) new(10/50/60) new(10/30/40) outside "
        "outside outside"},
    {"OwnKeptAndClosed", std::nullopt, WallBesideTheGoal, 2,
        "1,1 10/30/40 open 4 tied 2: new(24/30/54) new(20/20/40) wall kept(14/40/54<14) new(20/20/40) "
        "kept(10/50/60<10) closed kept(10/30/40<10)"},
    // Three open cells of F 40; an equal G is better.
    {"OwnTieOfThreeAndEqualBetter", std::nullopt, WallBesideTheGoal, 3,
        "2,2 10/30/40 open 6 tied 3: closed better(20/20/40<20) new(24/10/34) closed new(20/20/40) outside outside "
        "outside"},
    {"OwnGoal", std::nullopt, WallBesideTheGoal, 4,
        "1,3 24/10/34 open 7 tied 1: wall new(34/0/34) outside kept(20/20/40<20) outside closed kept(20/20/40<20) "
        "outside goal"},
    {"AStarStart", TGridAlgorithm::AStar, WallBesideTheGoal, 1,
        "2,1 0/28/28 open 1 tied 1: new(14/34/48) new(10/24/34) blocked new(10/38/48) new(10/24/34) outside outside "
        "outside"},
    // F 34 twice: the lower estimate goes first.
    {"AStarLowerEstimate", TGridAlgorithm::AStar, WallBesideTheGoal, 3,
        "1,2 20/14/34 open 6 tied 2: blocked wall blocked closed new(30/10/40) closed kept(10/24/34<10) "
        "new(34/20/54)"},
    {"AStarBetter", TGridAlgorithm::AStar, WallBesideTheGoal, 4,
        "2,2 10/24/34 open 7 tied 1: closed closed better(24/10/34<30) closed better(20/20/40<34) outside outside "
        "outside"},
    {"AStarGoal", TGridAlgorithm::AStar, WallBesideTheGoal, 5,
        "1,3 24/10/34 open 6 tied 1: wall new(34/0/34) outside closed outside closed kept(20/20/40<20) outside goal"},
    {"AStarTieOfThree", TGridAlgorithm::AStar, OpenBoard, 3,
        "2,2 28/10/38 open 7 tied 3: closed kept(24/14/38<24) new(42/10/52) kept(24/20/44<24) new(38/0/38) outside "
        "outside outside goal"},
    // Three open cells of G 10: the top one first.
    {"DijkstraTieOfThree", TGridAlgorithm::Dijkstra, WallBesideTheGoal, 2,
        "1,1 10/-/- open 4 tied 3: new(24/-/-) new(20/-/-) wall kept(14/-/-<14) new(20/-/-) kept(10/-/-<10) closed "
        "kept(10/-/-<10)"},
    {"DijkstraGoal", TGridAlgorithm::Dijkstra, WallBesideTheGoal, 10,
        "1,3 24/-/- open 1 tied 1: wall new(34/-/-) outside closed outside closed closed outside goal"},
    // Breadth-first counts moves; four cells one move away.
    {"BreadthFirstTieOfFour", TGridAlgorithm::BreadthFirst, WallBesideTheGoal, 2,
        "1,0 1/-/- open 4 tied 4: outside new(2/-/-) blocked outside kept(1/-/-<1) outside kept(1/-/-<1) closed"},
    {"BreadthFirstTieOfThree", TGridAlgorithm::BreadthFirst, WallBesideTheGoal, 3,
        "1,1 1/-/- open 4 tied 3: kept(2/-/-<2) new(2/-/-) wall closed new(2/-/-) kept(1/-/-<1) closed "
        "kept(1/-/-<1)"},
    // The goal came in at step 9; a cell that came in before it is still
    // taken first.
    {"BreadthFirstAfterTheGoal", TGridAlgorithm::BreadthFirst, WallBesideTheGoal, 10,
        "2,3 2/-/- open 2 tied 1: blocked closed outside closed outside outside outside outside"},
    // Greedy has no G: a kept cell shows its H alone.
    {"GreedyTie", TGridAlgorithm::Greedy, WallBesideTheGoal, 2,
        "1,1 -/24/- open 4 tied 2: new(-/30/-) new(-/20/-) wall kept(-/34/-) new(-/14/-) kept(-/38/-) closed "
        "kept(-/24/-)"},
    {"GreedyGoal", TGridAlgorithm::Greedy, WallBesideTheGoal, 4,
        "1,3 -/10/- open 7 tied 1: wall new(-/0/-) outside closed outside kept(-/24/-) kept(-/20/-) outside goal"},
    // Depth-first counts moves too, and takes the cell put in last.
    {"DepthFirstLastIn", TGridAlgorithm::DepthFirst, WallBesideTheGoal, 2,
        "2,2 1/-/- open 4 tied 4: kept(1/-/-<1) new(2/-/-) new(2/-/-) closed new(2/-/-) outside outside outside"},
    // The first pass's bound is the start's F, 28: every neighbour is over it.
    {"IdaStarFirstPass", TGridAlgorithm::IdaStar, WallBesideTheGoal, 1,
        "2,1 0/28/28 open 1 tied 1: over(14/34/48) over(10/24/34) blocked over(10/38/48) over(10/24/34) outside "
        "outside outside"},
    // The second pass, bound 34, takes the cell put in last: even the
    // start, reached again, is over the bound.
    {"IdaStarLastIn", TGridAlgorithm::IdaStar, WallBesideTheGoal, 3,
        "2,2 10/24/34 open 2 tied 2: over(24/24/48) new(20/14/34) new(24/10/34) over(20/28/48) over(20/20/40) "
        "outside outside outside"},
};

TEST_P(ExplainedStep, IsTheSearchsOwn)
{
    const TExplainedCase& c = GetParam();
    const std::vector<TStepExplanation> steps = ExplainedSteps(c.Algorithm, c.Board);
    ASSERT_GE(steps.size(), static_cast<std::size_t>(c.Step));
    const TStepExplanation& step = steps[static_cast<std::size_t>(c.Step - 1)];
    EXPECT_EQ(step.Step, c.Step);
    EXPECT_EQ(Compact(step), c.Expected);
    EXPECT_EQ(step.Rule, SearchRowNamed(c.Algorithm ? AlgorithmName(*c.Algorithm) : "vantrel")->TakeRule);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExplainedStep, testing::ValuesIn(ExplainedCases),
    [](const testing::TestParamInfo<TExplainedCase>& testInfo) { return std::string(testInfo.param.Name); });

// As many steps as the search expands, each neighbour at its place.
TEST(Explanation, FollowsEveryExpansionOfEverySearch)
{
    TBoard board;
    ASSERT_FALSE(ReadBoard(WallBesideTheGoal, board));
    for (const TSearchRow& row : SearchTable) {
        const std::vector<TStepExplanation> steps = ExplainedSteps(row.Algorithm, WallBesideTheGoal);
        std::size_t expanded = 0;
        if (row.Algorithm) {
            expanded = static_cast<std::size_t>(
                TGridSearch(TGrid::FromBoard(board)).Run(*row.Algorithm, TMoveRule::Demo, {2, 1}, {0, 3}).Expanded);
        } else {
            TPathSearch search(board);
            search.FindPath();
            expanded = search.ExpansionOrder().size();
        }
        EXPECT_EQ(steps.size(), expanded) << row.CliName;
        for (const TStepExplanation& step : steps) {
            for (std::size_t i = 0; i < NeighbourCount; ++i) {
                const TCellPlace expected{step.Cell.Row + RowSteps[i], step.Cell.Column + ColumnSteps[i]};
                EXPECT_EQ(step.Neighbours[i].Place, expected) << row.CliName << " step " << step.Step;
            }
        }
    }
}

// The window steps a search to step K by running it to K.
TEST(Explanation, SinkStopsAComparisonSearchAfterItsStep)
{
    TBoard board;
    ASSERT_FALSE(ReadBoard(WallBesideTheGoal, board));
    for (const TSearchRow& row : ComparisonRows) {
        std::vector<std::int64_t> seen;
        const TGridResult result
            = TGridSearch(TGrid::FromBoard(board))
                  .Explain(*row.Algorithm, TMoveRule::Demo, {2, 1}, {0, 3}, [&seen](const TStepExplanation& step) {
                      seen.push_back(step.Step);
                      return step.Step < 2;
                  });
        EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2})) << row.CliName;
        EXPECT_FALSE(result.Found) << row.CliName;
        EXPECT_EQ(result.Expanded, 2) << row.CliName;
    }
}

TEST(Explanation, InEnglish)
{
    const std::vector<TStepExplanation> own = ExplainedSteps(std::nullopt, WallBesideTheGoal);
    EXPECT_EQ(ExplanationText(own[0], TScoreForm::Whole),
        "Step 1 takes 2,1: G 0.\n"
        "It is the start, the only cell of the open list.\n"
        "  1,0 new: G 14, H 40, F 54\n"
        "  1,1 new: G 10, H 30, F 40\n"
        "  1,2 blocked: G 14, H 20, F 34\n"
        "  2,0 new: G 10, H 50, F 60\n"
        "  2,2 new: G 10, H 30, F 40\n"
        "  3,0 outside: beyond the board\n"
        "  3,1 outside: beyond the board\n"
        "  3,2 outside: beyond the board\n");
    EXPECT_TRUE(ExplanationText(own[2], TScoreForm::Whole)
                    .starts_with("Step 3 takes 2,2: G 10, H 30, F 40.\n"
                                 "It has the lowest F of the open list, 40; 3 of the 6 open cells have that F, and the "
                                 "quicksort left this one last among them.\n"
                                 "  1,1 closed: skipped, expanded before\n"));
    const std::vector<TStepExplanation> aStar = ExplainedSteps(TGridAlgorithm::AStar, WallBesideTheGoal);
    const std::string last = ExplanationText(aStar.back(), TScoreForm::Whole);
    EXPECT_TRUE(last.starts_with("Step 5 takes 1,3: G 24, H 10, F 34.\nIt has the lowest cost plus estimate, F 34; 1 "
                                 "of the 6 open cells have that F"))
        << last;
    EXPECT_TRUE(last.ends_with("  2,3 kept: G 20, H 20, F 40\n  2,4 outside: beyond the board\n"
                               "The goal entered the open list.\n"))
        << last;
    EXPECT_NE(ExplanationText(aStar[3], TScoreForm::Whole).find("  1,3 better: G 24, H 10, F 34 (G was 30)\n"),
        std::string::npos);
}

} // namespace
} // namespace vantrel
