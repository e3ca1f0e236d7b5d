// The plate model's comparison search: choosing it, its shading and its
// status line.
#include "PlateModel.h"

#include "ComparisonTexts.h"

namespace vantrel {

std::string TPlateModel::StatusText() const
{
    const TGridResult* const result = comparison_.Result();
    if (result == nullptr)
        return statusText_;
    return OwnSearchSummary(Board, Search, phase_ != TSearchPhase::NotYet) + "\n"
        + ComparisonSummary(*comparison_.Chosen(), *result);
}

void TPlateModel::ChooseNextComparison()
{
    comparison_.ChooseNext();
    comparison_.Recompute(Board);
    Redraw();
    NotifySearchChanged();
}

void TPlateModel::SetShadeComparison(bool shade)
{
    shadeComparison_ = shade;
    // Asking to see the comparison's cells shows the search.
    if (shade)
        showSearch_ = true;
    Redraw();
    NotifySearchChanged();
}

} // namespace vantrel
