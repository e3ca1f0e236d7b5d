/*
 * Checks that a path's cost is printed in the form of its move rule, and that a computed length is
 * compared with a written one as closely as the written decimals allow.
 */
#include "compare/LengthCheck.h"

#include <gtest/gtest.h>

#include <numbers>

namespace vantrel {
namespace {

TEST(LengthCheck, CostsAsTheToolPrintsThem)
{
    // The sum is 23 * 10 + 22 * 14 = 538, without decimals; the octile cost below is 2 + sqrt(2),
    // with eight.
    EXPECT_EQ(FormatPathCost(TMoveRule::Demo, {23, 22}), "538");
    EXPECT_EQ(FormatPathCost(TMoveRule::Octile, {2, 1}), "3.41421356");
    EXPECT_EQ(FormatPathCost(TMoveRule::Octile, {}), "0.00000000");
}

struct TLengthCase {
    const char* Optimal;
    double Length;
    // Empty when the text is no plain decimal number, which is not the same as a mismatch.
    std::optional<bool> Matches;
};

// Eight decimals: within 0.001. Two decimals, as older files write them:
// within their rounding, 0.005. None: within half a unit.
TEST(LengthCheck, OptimalLengthsWithTheirDecimals)
{
    const double length = 3 + 7 * std::numbers::sqrt2; // 12.89949494
    const TLengthCase cases[] = {
        {"12.89949494", length, true},
        {"12.90049", length, true},
        {"12.90059494", length, false},
        {"12.8985", length, true},
        {"12.89849", length, false},
        {"12.89", length, false},
        {"12.90", length, true},
        {"12.9", length, true},
        {"13", length, true},
        {"12", length, false},
        {"12.895", length, false},
        {"", length, std::nullopt},
        {"12.9x", length, std::nullopt},
        {"nan", length, std::nullopt},
        {"1e1", 10, std::nullopt},
    };
    for (const TLengthCase& c : cases)
        EXPECT_EQ(LengthMatchesOptimal(c.Length, c.Optimal), c.Matches) << c.Optimal;
}

} // namespace
} // namespace vantrel
