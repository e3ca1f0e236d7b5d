#pragma once

#include "OutputFormat.h"

namespace vantrel {

// The search trace in the YAML that the Posthoc visualiser reads (its
// format 1.4.0): a view that draws each event as the cell's square, and
// the events: the source and destination, then for each expansion the
// cell expanded, the neighbours it generated or updated, and its closing,
// each with its id (row times columns plus column), its parent's id, g, h
// and f where the search has them, x (the column) and y (the row).
class TPosthocOutput : public TOutputFormat {
public:
    std::string Write(const TOutputRecord& record) const override;
};

} // namespace vantrel
