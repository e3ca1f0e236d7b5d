#include "CliSearch.h"

#include "BoardInput.h"
#include "CliOptions.h"
#include "ComparisonCliSearch.h"
#include "OwnCliSearch.h"

#include <utility>

namespace vantrel {

std::unique_ptr<TCliSearch> CliSearchFor(const TCliOptions& options)
{
    // With the PNG alone on standard output a trace would never show.
    const bool shown = !options.PngToStandardOutput();
    // Posthoc's trace is written from the steps explained.
    const bool posthoc = options.Trace == TTraceKind::Posthoc;
    const TTraceKind trace = shown && !posthoc ? options.Trace : TTraceKind::None;
    const bool explain = shown && (options.Explain || posthoc);
    if (!options.Algorithm)
        return std::make_unique<TOwnCliSearch>(trace, explain);
    std::shared_ptr<TScenarioCheck> check;
    if (options.Check)
        check = std::make_shared<TScenarioCheck>(BoardDisplayName(*options.ScenarioName));
    return std::make_unique<TComparisonCliSearch>(
        *options.Algorithm, options.RuleOrDefault(), std::move(check), TStepsAsked{trace != TTraceKind::None, explain});
}

} // namespace vantrel
