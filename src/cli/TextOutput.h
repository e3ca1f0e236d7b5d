#pragma once

#include "OutputFormat.h"

namespace vantrel {

// The trace lines, if any; the board, if the record has one; the members
// as "name=value" apart by spaces on one line; then, if asked for, the
// line "path=ROW,COLUMN ...".
class TTextOutput : public TOutputFormat {
public:
    std::string Write(const TOutputRecord& record) const override;
};

} // namespace vantrel
