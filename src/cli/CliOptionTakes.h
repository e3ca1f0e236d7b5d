#pragma once

#include "CliOptionTable.h"

#include <optional>
#include <string>

namespace vantrel {

// How the rows of the option table set their values into TCliOptions.
// The parser has found the value by the row's form: it is there for every
// form but a flag's and an optional one's.

using TTakeResult = std::optional<std::string>;
using TGivenValue = std::optional<std::string>;

TTakeResult TakePlace(const TCliOptionRow& row, const std::string& value, std::optional<TPlaceOption>& place);
TTakeResult TakeFileName(const TCliOptionRow& row, const std::string& value, std::optional<std::string>& name);
TTakeResult TakeNumber(
    const TCliOptionRow& row, const std::string& value, int least, int most, std::optional<int>& number);

template <bool TCliOptions::*Flag>
TTakeResult SetFlag(const TCliOptionRow&, const TGivenValue&, TCliOptions& options)
{
    options.*Flag = true;
    return std::nullopt;
}

// ROW,COLUMN, two whole numbers.
template <std::optional<TPlaceOption> TCliOptions::*Place>
TTakeResult TakePlaceOf(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options)
{
    return TakePlace(row, *value, options.*Place);
}

// A file's name as written; not empty.
template <std::optional<std::string> TCliOptions::*Name>
TTakeResult TakeFileNameOf(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options)
{
    return TakeFileName(row, *value, options.*Name);
}

// A whole number from Least to Most.
template <std::optional<int> TCliOptions::*Number, int Least, int Most>
TTakeResult TakeNumberOf(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options)
{
    return TakeNumber(row, *value, Least, Most, options.*Number);
}

TTakeResult TakeAnimationPath(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options);
TTakeResult TakePngPath(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options);
TTakeResult TakeTrace(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options);
TTakeResult TakeAlgorithm(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options);
TTakeResult TakeRule(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options);
TTakeResult TakePattern(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options);
// ROWSxCOLUMNS, each from 1 to the board reader's limit.
TTakeResult TakeSize(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options);

// The rule names as English prose: "demo or octile".
std::string RuleNames();

} // namespace vantrel
