#pragma once

#include <memory>
#include <string>

namespace vantrel {

struct TCliOptions;
struct TOutputRecord;

// How the tool writes a record: text, JSON or Posthoc's trace, chosen once
// from the options.
class TOutputFormat {
public:
    virtual ~TOutputFormat() = default;
    // Whole lines, the last line end included.
    virtual std::string Write(const TOutputRecord& record) const = 0;
};

std::unique_ptr<TOutputFormat> OutputFormatFor(const TCliOptions& options);

} // namespace vantrel
