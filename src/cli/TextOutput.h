#pragma once

#include "OutputFormat.h"

#include <string>

namespace vantrel {

struct TExpansion;

// The trace's line of one expansion and, under --trace=open, the line of
// the open list after it.
std::string TraceLines(const TExpansion& expansion, const std::string* openList);

// The trace lines, if any; the board, if the record has one; the members
// as "name=value" apart by spaces on one line; then, if asked for, the
// line "path=ROW,COLUMN ...".
class TTextOutput : public TOutputFormat {
public:
    std::string Write(const TOutputRecord& record) const override;
};

} // namespace vantrel
