#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vantrel {

// What a step may do and what it costs, with eight-way steps.
enum class TMoveRule {
    // The window's own: straight 10, diagonal 14; a diagonal step is refused
    // when the cell it enters has a wall directly above, below, left or right.
    Demo,
    // The benchmark maps': straight 1, diagonal sqrt 2; a diagonal step needs
    // both cells beside it free (no corner cutting).
    Octile,
};

// Every rule, the default first.
inline constexpr std::array MoveRules = {TMoveRule::Demo, TMoveRule::Octile};

// "demo", "octile".
std::string_view RuleName(TMoveRule rule);
std::optional<TMoveRule> RuleFromName(std::string_view name);

// The window's rule for a step, which the program's own search and the
// comparison searches under the demo rule share: eight-way steps, straight
// ones costing 10 and diagonal ones 14.
inline constexpr int StraightStepCost = 10;
inline constexpr int DiagonalStepCost = 14;

// A diagonal step is refused when the cell it enters has a wall directly
// above, below, left or right of it, not only at the two corners it passes.
template <typename TIsWall>
bool DiagonalStepRefused(int toRow, int toColumn, TIsWall isWall)
{
    return isWall(toRow + 1, toColumn) || isWall(toRow, toColumn + 1) || isWall(toRow - 1, toColumn)
        || isWall(toRow, toColumn - 1);
}

} // namespace vantrel
