#pragma once

#include "OutputFormat.h"

namespace vantrel {

// One JSON object on one line: the members in order, then path and, when
// traced, expansions.
class TJsonOutput : public TOutputFormat {
public:
    std::string Write(const TOutputRecord& record) const override;
};

} // namespace vantrel
