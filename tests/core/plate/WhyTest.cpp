/*
 * Checks how a search step is explained: as German sentences, as a diagram of nine cells and as a
 * marked line of pseudocode. The text tests feed step records made by hand straight to the text
 * functions, which needs no board or search. The WhyView tests run a real model and compare its
 * view with what those functions give for the record of the search that steps. Scores read G, H,
 * F, with F the sum of the other two.
 */
#include "HandWorkedStep.h"
#include "plate/ExplanationTexts.h"
#include "plate/PlateModel.h"
#include "plate/Pseudocode.h"
#include "plate/WhyView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing_support::HandWorkedStep;

TEST(ExplanationTexts, HandWorkedStepInGermanSentences)
{
    // The taken cell comes first, then the reason, then the neighbours row by row from the upper
    // left, then the outcome. The two literals of the relinked cell, G 28 before and 20 now, have
    // no comma between them and form one sentence.
    const std::vector<std::string> expected{
        "Schritt 2 nimmt die Zelle in Zeile 5, Spalte 7: G 10, H 60, F 70.",
        "Sie hat das niedrigste F der offenen Liste: 70.",
        "Von den 4 offenen Zellen haben 3 diesen Wert.",
        "Unter ihnen ließ der Quicksort diese Zelle als letzte in der Liste, und die letzte wird genommen.",
        "Zeile 4, Spalte 6 – neu in die offene Liste: G 24, H 70, F 94.",
        "Zeile 4, Spalte 7 – schon offen, jetzt mindestens so günstig erreicht: neu verknüpft (G vorher 28): G 20, "
        "H 60, F 80.",
        "Zeile 4, Spalte 8 – schon offen, nicht verbessert: G 24, H 50, F 74.",
        "Zeile 5, Spalte 6 – übersprungen, schon erweitert.",
        "Zeile 5, Spalte 8 – übersprungen, eine Wand.",
        "Zeile 6, Spalte 6 – ein Diagonalschritt, den die Zugregel verbietet.",
        "Zeile 6, Spalte 7 – außerhalb des Bretts.",
        "Zeile 6, Spalte 8 – neu in die offene Liste: G 24, H 0, F 24.",
        "Das Ziel kam in die offene Liste.",
    };
    EXPECT_EQ(ExplanationSentences(HandWorkedStep(), TScoreForm::Whole), expected);
}

// Why each rule took its cell: the sentences after the first, up to the
// neighbours.
TEST(ExplanationTexts, EachRuleGivesItsReasonAndItsTies)
{
    // Scores holds G, H and F, with those a rule doesn't use left empty. For FirstIn the first one
    // counts moves from the start, not cost. Tied is the number of open cells sharing the deciding
    // value, the taken one included.
    struct TCase {
        TTakeRule Rule;
        TScores Scores;
        std::int64_t Tied;
        std::vector<std::string> Reason;
    };
    // One tied cell gives the sentence that only it has the value; more give their number and then
    // the rule that breaks the tie. The start has no scores and gets a single sentence, even
    // though the record says 5 cells are open.
    const TCase cases[] = {
        {TTakeRule::QuickSortLast, {}, 1, {"Sie ist der Start, die einzige Zelle der offenen Liste."}},
        {TTakeRule::LowestSum, {14, 56, 70}, 3,
            {"Sie hat die niedrigste Summe aus Kosten und Schätzung: F 70.",
                "Von den 5 offenen Zellen haben 3 diesen Wert.",
                "Unter ihnen geht die kleinere Schätzung vor, dann die Zelle weiter oben, dann die weiter links."}},
        {TTakeRule::LowestCost, {28, {}, {}}, 1,
            {"Sie hat die niedrigsten Kosten bisher: G 28.", "Von den 5 offenen Zellen hat nur sie diesen Wert."}},
        {TTakeRule::FirstIn, {3, {}, {}}, 2,
            {"Sie kam als erste in die offene Liste, 3 Züge vom Start.",
                "Von den 5 offenen Zellen haben 2 diesen Wert.", "Unter ihnen geht die vor, die zuerst hineinkam."}},
        {TTakeRule::LowestEstimate, {{}, 40, {}}, 1,
            {"Sie hat die niedrigste Schätzung: H 40.", "Von den 5 offenen Zellen hat nur sie diesen Wert."}},
    };
    for (const TCase& test : cases) {
        TStepExplanation step;
        step.Rule = test.Rule;
        step.Scores = test.Scores;
        step.Open = 5;
        step.Tied = test.Tied;
        const std::vector<std::string> sentences = ExplanationSentences(step, TScoreForm::Whole);
        // Skips the sentence that names the taken cell and takes as many as the case lists, so
        // each case has to list its whole reason.
        const auto reasonEnd = sentences.begin() + 1 + static_cast<std::ptrdiff_t>(test.Reason.size());
        const std::vector<std::string> reason(sentences.begin() + 1, reasonEnd);
        EXPECT_EQ(reason, test.Reason) << static_cast<int>(test.Rule);
    }
}

// The taken cell in the middle, each neighbour in its place around it.
TEST(ExplanationTexts, DiagramPutsEachNeighbourInItsPlace)
{
    const auto diagram = ExplanationDiagram(HandWorkedStep(), TScoreForm::Whole);
    // Nine entries, row by row, at index (row offset + 1) * 3 + column offset + 1. The taken cell
    // 5:7 is at 4, and 5:6, one column to its left, at 1 * 3 + 0 = 3.
    EXPECT_TRUE(diagram[4].Taken);
    EXPECT_EQ(diagram[4].Lines, (std::vector<std::string>{"genommen", "G 10", "H 60", "F 70"}));
    EXPECT_EQ(diagram[0].Lines, (std::vector<std::string>{"neu", "G 24", "H 70", "F 94"}));
    EXPECT_EQ(diagram[3].Place, (TCellPlace{5, 6}));
    EXPECT_EQ(diagram[3].Lines, (std::vector<std::string>{"geschlossen"}));
    EXPECT_EQ(diagram[5].Place, (TCellPlace{5, 8}));
    EXPECT_EQ(diagram[5].Lines, (std::vector<std::string>{"Wand"}));
    EXPECT_EQ(diagram[8].Place, (TCellPlace{6, 8}));
}

// Every search's code names each place a stepped search can be at once.
TEST(Pseudocode, EverySearchHasItsPlacesOnce)
{
    for (const TTakeRule rule : {TTakeRule::QuickSortLast, TTakeRule::LowestSum, TTakeRule::LowestCost,
             TTakeRule::FirstIn, TTakeRule::LowestEstimate, TTakeRule::LastIn, TTakeRule::LastWithinBound}) {
        const std::span<const TCodeLine> code = PseudocodeOf(rule);
        EXPECT_GE(code.size(), 12U);
        EXPECT_LE(code.size(), 20U);
        for (const TCodePoint point : {TCodePoint::Begin, TCodePoint::Take, TCodePoint::Neighbours, TCodePoint::Append,
                 TCodePoint::Goal, TCodePoint::NoPath}) {
            // None would leave a stepped search without a line to mark, and two would leave it
            // open which one is meant.
            const auto count = std::count_if(
                code.begin(), code.end(), [point](const TCodeLine& line) { return line.Point == point; });
            EXPECT_EQ(count, 1) << static_cast<int>(rule) << " " << static_cast<int>(point);
        }
    }
}

// The panel follows the search that steps: the own search, then the
// chosen comparison, each with its own record, rule and code.
TEST(WhyView, FollowsTheSearchThatSteps)
{
    TPlateModel model(LaidOutImageWidth, LaidOutImageHeight);
    // Before any search the marked line is the beginning of the own search's code, and there is no
    // step to draw.
    EXPECT_EQ(WhyViewOf(model).CodeLine, CodeLineAt(PseudocodeOf(TTakeRule::QuickSortLast), TCodePoint::Begin));
    EXPECT_FALSE(WhyViewOf(model).Diagram);

    model.StepSearch();
    model.StepSearch();
    TWhyView view = WhyViewOf(model);
    ASSERT_NE(model.Search.LastStep(), nullptr);
    EXPECT_EQ(view.Search, "Vantrel-Suche");
    EXPECT_EQ(view.Sentences, ExplanationSentences(*model.Search.LastStep(), TScoreForm::Whole));
    // rfind with position 0 can match only at the very start, so this tests how the sentence
    // begins.
    EXPECT_EQ(view.Sentences.front().rfind("Schritt 2 nimmt", 0), 0U);
    EXPECT_EQ(view.CodeLine, CodeLineAt(PseudocodeOf(TTakeRule::QuickSortLast), TCodePoint::Take));

    // From here on the steps go to the comparison and its record counts from 1 again: after three
    // more steps it stands at 3, not at 5.
    model.ChooseNextComparison(); // A*
    model.StepSearch();
    model.StepSearch();
    model.StepSearch();
    view = WhyViewOf(model);
    ASSERT_NE(model.Comparison().LastStep(), nullptr);
    EXPECT_EQ(model.Comparison().LastStep()->Step, 3);
    EXPECT_EQ(view.Search, "A* (optimal)");
    EXPECT_EQ(view.Sentences, ExplanationSentences(*model.Comparison().LastStep(), TScoreForm::Whole));
    // The second sentence gives the reason, and its wording shows that the comparison's own rule
    // is explained and not that of the search before it.
    EXPECT_EQ(view.Sentences[1].rfind("Sie hat die niedrigste Summe", 0), 0U);
    EXPECT_EQ(view.Code.size(), PseudocodeOf(TTakeRule::LowestSum).size());
    EXPECT_EQ(view.CodeLine, CodeLineAt(PseudocodeOf(TTakeRule::LowestSum), TCodePoint::Take));

    model.FinishSearch();
    // Finishing moves the mark from taking a cell to the line for reaching the goal, still in the
    // comparison's code.
    EXPECT_EQ(WhyViewOf(model).CodeLine, CodeLineAt(PseudocodeOf(TTakeRule::LowestSum), TCodePoint::Goal));
}

// A whole search explains no step, and the path found puts the code at its end.
TEST(WhyView, WholeSearchExplainsNoStep)
{
    TPlateModel model(LaidOutImageWidth, LaidOutImageHeight);
    // Leaves a step record behind, so that the test shows the whole search dropping it and not
    // merely that none was ever made.
    model.StepSearch();
    model.FindPath();
    const TWhyView view = WhyViewOf(model);
    EXPECT_FALSE(view.Diagram);
    EXPECT_EQ(view.Sentences, std::vector<std::string>{"Noch kein Schritt zu erklären: die Taste N macht einen."});
    EXPECT_EQ(view.CodeLine, CodeLineAt(PseudocodeOf(TTakeRule::QuickSortLast), TCodePoint::Goal));
    // A step after a whole search begins a new stepped search, which has a record to explain
    // again.
    model.StepSearch();
    ASSERT_TRUE(WhyViewOf(model).Diagram);
    EXPECT_TRUE((*WhyViewOf(model).Diagram)[4].Taken);
}

} // namespace
} // namespace vantrel
