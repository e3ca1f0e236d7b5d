/*
 * Picks the writer of records from the options. JSON is tested first, so it wins when a Posthoc
 * trace is asked for too.
 */
#include "OutputFormat.h"

#include "CliOptions.h"
#include "JsonOutput.h"
#include "PosthocOutput.h"
#include "TextOutput.h"

namespace vantrel {

std::unique_ptr<TOutputFormat> OutputFormatFor(const TCliOptions& options)
{
    if (options.Json)
        return std::make_unique<TJsonOutput>();
    if (options.Trace == TTraceKind::Posthoc)
        return std::make_unique<TPosthocOutput>();
    return std::make_unique<TTextOutput>();
}

} // namespace vantrel
