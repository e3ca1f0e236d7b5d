#include "LengthCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace vantrel {

namespace {

constexpr double CheckTolerance = 0.001;
// Room for the doubles' own rounding in a value of a few thousands.
constexpr double RoundingSlack = 1e-9;

} // namespace

std::string FormatPathCost(TMoveRule rule, TStepCounts steps)
{
    const double cost = PathCost(rule, steps);
    if (rule == TMoveRule::Demo)
        return std::to_string(static_cast<long long>(cost));
    char text[64];
    std::snprintf(text, sizeof text, "%.8f", cost);
    return text;
}

std::optional<bool> LengthMatchesOptimal(double length, std::string_view optimal)
{
    double value = 0;
    const char* const end = optimal.data() + optimal.size();
    const auto [stop, error] = std::from_chars(optimal.data(), end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end || optimal.empty() || !std::isfinite(value))
        return std::nullopt;
    const std::size_t point = optimal.find('.');
    const auto decimals = static_cast<int>(point == std::string_view::npos ? 0 : optimal.size() - point - 1);
    const double tolerance = std::max(CheckTolerance, 0.5 * std::pow(10.0, -decimals)) + RoundingSlack;
    return std::abs(length - value) <= tolerance;
}

} // namespace vantrel
