/*
 * Gathers what explains the current step: the search's name, sentences and a diagram for its last
 * step, and its pseudocode with the line it stands at. WhyViewOf reads the plate model, using the
 * chosen comparison if there is one and the own search otherwise, and WhyText joins the sentences
 * into one text.
 */
#include "plate/WhyView.h"

#include "compare/SearchTable.h"
#include "formats/Reason.h"
#include "plate/PlateModel.h"
#include "plate/Pseudocode.h"
#include "plate/WindowLanguage.h"

namespace vantrel {

namespace {

// The first row, the own search's, serves when no comparison is chosen.
const TSearchRow& SteppingRow(const TPlateModel& model)
{
    const std::optional<TGridAlgorithm> chosen = model.Comparison().Chosen();
    return chosen ? SearchRowOf(*chosen) : SearchTable[0];
}

// Null as long as there is no step to explain; WhyViewOf then names the key that makes one.
const TStepExplanation* SteppingLastStep(const TPlateModel& model)
{
    return model.Comparison().Chosen() ? model.Comparison().LastStep() : model.Search.LastStep();
}

// While stepping, the line that takes the next cell; after a whole search,
// how it ended; before one, the start.
TCodePoint PointOf(const TPlateModel& model)
{
    // Asked first, since the results looked at below speak of a whole search.
    if (model.Phase() == TSearchPhase::Stepping)
        return TCodePoint::Take;
    if (model.Comparison().Chosen()) {
        const TGridResult* const result = model.Comparison().Result();
        if (result == nullptr)
            return TCodePoint::Begin;
        // A result without a path means that the goal was not reached.
        return result->Path.empty() ? TCodePoint::NoPath : TCodePoint::Goal;
    }
    if (model.Search.ExpansionOrder().empty())
        return TCodePoint::Begin;
    return model.Search.PathFound ? TCodePoint::Goal : TCodePoint::NoPath;
}

} // namespace

TWhyView WhyViewOf(const TPlateModel& model)
{
    const TSearchRow& row = SteppingRow(model);
    TWhyView view;
    view.Search = Translated(row.GermanName);
    if (const TStepExplanation* const step = SteppingLastStep(model)) {
        const TScoreForm form = ScoreFormOf(row.Quantities, TMoveRule::Demo);
        view.Sentences = ExplanationSentences(*step, form);
        view.Diagram = ExplanationDiagram(*step, form);
    } else {
        view.Sentences = {Filled(
            Translated("Noch kein Schritt zu erklären: die Taste %1 macht einen."), {KeyNameOf(TPlateAction::Step)})};
    }
    const std::span<const TCodeLine> code = PseudocodeOf(row.TakeRule);
    // One entry for each line, in the same order, so that CodeLine is an index into Code as well.
    for (const TCodeLine& line : code)
        view.Code.push_back(Translated(line.Text));
    view.CodeLine = CodeLineAt(code, PointOf(model));
    return view;
}

std::string WhyText(const TWhyView& view)
{
    std::string text;
    // The line break goes before a sentence, not after it, so the text does not end with one.
    for (const std::string& sentence : view.Sentences)
        (text += text.empty() ? "" : "\n") += sentence;
    return text;
}

} // namespace vantrel
