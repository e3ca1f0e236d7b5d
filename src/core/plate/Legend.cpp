/*
 * Builds the legend text by putting a line break before each row, which leaves none at the end.
 */
#include "plate/Legend.h"

#include "plate/WindowLanguage.h"

namespace vantrel {

std::string LegendLines()
{
    std::string text = Translated(LegendTitle);
    for (const TLegendRow& row : LegendRows)
        (text += '\n') += Translated(row.Text);
    return text;
}

} // namespace vantrel
