/*
 * Picks the compile-time cost formula for a move rule known only at run time.
 */
#include "compare/StepCounts.h"

namespace vantrel {

double PathCost(TMoveRule rule, TStepCounts steps)
{
    return rule == TMoveRule::Demo ? CostValue<TMoveRule::Demo>(steps.Straight, steps.Diagonal)
                                   : CostValue<TMoveRule::Octile>(steps.Straight, steps.Diagonal);
}

} // namespace vantrel
