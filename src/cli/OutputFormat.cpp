#include "OutputFormat.h"

#include "CliOptions.h"
#include "JsonOutput.h"
#include "TextOutput.h"

namespace vantrel {

std::unique_ptr<TOutputFormat> OutputFormatFor(const TCliOptions& options)
{
    if (options.Json)
        return std::make_unique<TJsonOutput>();
    return std::make_unique<TTextOutput>();
}

} // namespace vantrel
