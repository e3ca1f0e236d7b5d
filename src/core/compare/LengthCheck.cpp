#include "compare/LengthCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

namespace vantrel {

namespace {

constexpr double CheckTolerance = 0.001;
// Room for the doubles' own rounding in a value of a few thousands.
constexpr double RoundingSlack = 1e-9;

// Digits with at most one point among them and at least one digit, after an
// optional minus: a plain fixed-point number.
bool IsFixedNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point)
            point = true;
        else if (std::isdigit(static_cast<unsigned char>(c)) != 0)
            digit = true;
        else
            return false;
    }
    return digit;
}

// The nearest double, read in the classic locale whatever the program's is.
std::optional<double> ReadFixedNumber(std::string_view text)
{
    if (!IsFixedNumber(text))
        return std::nullopt;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    if (in.fail())
        return std::nullopt;
    return value;
}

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
    const std::optional<double> read = ReadFixedNumber(optimal);
    if (!read || !std::isfinite(*read))
        return std::nullopt;
    const double value = *read;
    const std::size_t point = optimal.find('.');
    const auto decimals = static_cast<int>(point == std::string_view::npos ? 0 : optimal.size() - point - 1);
    const double tolerance = std::max(CheckTolerance, 0.5 * std::pow(10.0, -decimals)) + RoundingSlack;
    return std::abs(length - value) <= tolerance;
}

} // namespace vantrel
