/*
 * Names the move rules; the lookup compares with RuleName itself, so both directions agree, and an
 * unknown name gives none.
 */
#include "search/MoveRule.h"

namespace vantrel {

std::string_view RuleName(TMoveRule rule)
{
    return rule == TMoveRule::Demo ? "demo" : "octile";
}

std::optional<TMoveRule> RuleFromName(std::string_view name)
{
    for (const TMoveRule rule : MoveRules)
        if (RuleName(rule) == name)
            return rule;
    return std::nullopt;
}

} // namespace vantrel
