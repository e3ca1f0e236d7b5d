/*
 * Checks ReadScenarios, which turns a scenario text into a list of TScenario entries and returns
 * an error that tests false on success. Good texts show how fields are split, which lines are
 * skipped and that each entry remembers its line. Refused texts sit in one table, and a
 * parameterized test compares the place and message of each and expects an empty list.
 */
#include "formats/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

TEST(ReadScenarios, ReadsEveryFieldApartByTabsOrSpaces)
{
    const std::string text = "version 1\n"
                             "0\tmaps/dao/arena.map\t49\t49\t1\t11\t1\t12\t1\n"
                             "\n"
                             "3 arena.map  49 48   7 2 40 47 53.69848480\r\n"
                             "  \t\n";
    std::vector<TScenario> scenarios;
    ASSERT_FALSE(ReadScenarios(text, scenarios));
    ASSERT_EQ(scenarios.size(), 2u);
    const TScenario& first = scenarios[0];
    EXPECT_EQ(first.Line, 2);
    EXPECT_EQ(first.Bucket, 0);
    EXPECT_EQ(first.MapName, "maps/dao/arena.map");
    EXPECT_EQ(first.MapWidth, 49);
    EXPECT_EQ(first.MapHeight, 49);
    EXPECT_EQ(first.StartX, 1);
    EXPECT_EQ(first.StartY, 11);
    EXPECT_EQ(first.GoalX, 1);
    EXPECT_EQ(first.GoalY, 12);
    EXPECT_EQ(first.OptimalLength, "1");
    const TScenario& second = scenarios[1];
    EXPECT_EQ(second.Line, 4);
    EXPECT_EQ(second.Bucket, 3);
    EXPECT_EQ(second.MapName, "arena.map");
    EXPECT_EQ(second.MapWidth, 49);
    // Differs from the width, unlike the 49 by 49 of the first scenario, so a reader that swapped
    // the two would be caught here.
    EXPECT_EQ(second.MapHeight, 48);
    EXPECT_EQ(second.StartX, 7);
    EXPECT_EQ(second.StartY, 2);
    EXPECT_EQ(second.GoalX, 40);
    EXPECT_EQ(second.GoalY, 47);
    // The length stays the text of the file: its trailing zero would be lost on the way through a
    // number.
    EXPECT_EQ(second.OptimalLength, "53.69848480");
}

TEST(ReadScenarios, AcceptsBothVersionLinesAndAFileWithoutScenarios)
{
    // Between them the texts have no line end, "\n" and "\r\n", and a tab in place of the blank.
    for (const char* text : {"version 1", "version 1.0\n", "version\t1\r\n\n"}) {
        std::vector<TScenario> scenarios;
        EXPECT_FALSE(ReadScenarios(text, scenarios)) << text;
        EXPECT_TRUE(scenarios.empty());
    }
}

struct BadScenario {
    const char* Name;
    std::string Text;
    // Both places count from 1; an empty text has no line to point at and gives 0 and 0.
    int Line;
    int Column;
    std::string Message;
};

class ReadScenariosRefuses : public testing::TestWithParam<BadScenario> {};

TEST_P(ReadScenariosRefuses, AtTheFaultyPlace)
{
    const BadScenario& c = GetParam();
    std::vector<TScenario> scenarios;
    const auto error = ReadScenarios(c.Text, scenarios);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Line, c.Line);
    EXPECT_EQ(error->Column, c.Column);
    EXPECT_EQ(error->Message, c.Message);
    EXPECT_TRUE(scenarios.empty());
}

// Coordinates count from 0, so goal 7,5 is the last cell of a map 8 wide and 6 high; the table's
// start x 8 and goal y 6 are each one too far.
const std::string Good = "1\ta.map\t8\t6\t0\t0\t7\t5\t9.5\n";
// Each use appends the number of fields found, as "8" for a line that lacks its optimal length.
const std::string FieldList = "a scenario has 9 fields (bucket, map, map width, map height, start x, start y, goal x, "
                              "goal y, optimal length); this line has ";

// A wrong field is reported at its first character: in "1 a.map 8 6 0 0 7 5 9.5" the width is at
// column 9, start x at 13 and the optimal length at 21. A line with too few fields is reported
// just past its end, so 19 characters give column 20. With too many, the tenth field is the place:
// "a b.map" counts as two fields and moves "9.5" to column 23.
const BadScenario BadScenarios[] = {
    {"Empty", "", 0, 0, "empty scenario file"},
    {"NoVersion", Good, 1, 1, "expected 'version 1' or 'version 1.0'"},
    {"OtherVersion", "version 2\n" + Good, 1, 9, "expected 'version 1' or 'version 1.0'"},
    {"TooFewFields", "version 1\n" + Good + "1 a.map 8 6 0 0 7 5\n", 3, 20, FieldList + "8"},
    {"TooManyFields", "version 1\n1 a b.map 8 6 0 0 7 5 9.5\n", 2, 23, "more than 9 fields"},
    {"BucketNotANumber", "version 1\nx a.map 8 6 0 0 7 5 9.5\n", 2, 1, "bucket 'x' is not a whole number"},
    {"NegativeStart", "version 1\n1 a.map 8 6 -1 0 7 5 9.5\n", 2, 13, "start x '-1' must be 0 or more"},
    {"NegativeBucket", "version 1\n-4 a.map 8 6 0 0 7 5 9.5\n", 2, 1, "bucket '-4' must be 0 or more"},
    {"SignWithoutDigits", "version 1\n1 a.map 8 6 - 0 7 5 9.5\n", 2, 13, "start x '-' is not a whole number"},
    {"WidthZero", "version 1\n1 a.map 0 6 0 0 0 5 9.5\n", 2, 9, "map width '0' must be from 1 to 1024"},
    {"NegativeWidth", "version 1\n1 a.map -8 6 0 0 0 5 9.5\n", 2, 9, "map width '-8' must be from 1 to 1024"},
    {"WidthInWords", "version 1\n1 a.map eight 6 0 0 0 5 9.5\n", 2, 9,
        "map width 'eight' is not a whole number from 1 to 1024"},
    {"HeightPastTheLimit", "version 1\n1 a.map 8 1025 0 0 7 5 9.5\n", 2, 11,
        "map height '1025' must be from 1 to 1024"},
    {"StartOutsideTheWidth", "version 1\n1 a.map 8 6 8 0 7 5 9.5\n", 2, 13, "start x 8 is outside the map's width 8"},
    {"GoalOutsideTheHeight", "version 1\n1 a.map 8 6 0 0 7 6 9.5\n", 2, 19, "goal y 6 is outside the map's height 6"},
    {"HugeNumber", "version 1\n1 a.map 8 6 0 0 7 12345678901 9.5\n", 2, 19, "goal y '12345678901' is too large"},
    {"OptimalNotANumber", "version 1\n1 a.map 8 6 0 0 7 5 nine\n", 2, 21, "optimal length 'nine' is not a number"},
    {"NegativeOptimal", "version 1\n1 a.map 8 6 0 0 7 5 -5\n", 2, 21, "optimal length '-5' must be 0 or more"},
    {"NegativeOptimalFraction", "version 1\n1 a.map 8 6 0 0 7 5 -0.5\n", 2, 21,
        "optimal length '-0.5' must be 0 or more"},
    // Past the largest double: JSON would have only null for it.
    {"OptimalTooLarge", "version 1\n1 a.map 8 6 0 0 7 5 " + std::string(400, '9') + "\n", 2, 21,
        "optimal length '" + std::string(400, '9') + "' is too large"},
    {"OptimalWithTwoPoints", "version 1\n1 a.map 8 6 0 0 7 5 9.5.1\n", 2, 21, "optimal length '9.5.1' is not a number"},
    {"ControlCharacter", "version 1\n1 a.map 8 6 0 0 7 5 9.5\x01\n", 2, 24, "control character 0x01"},
    {"LoneCarriageReturn", "version 1\n1 a.map\r8 6 0 0 7 5 9.5\n", 2, 8, "carriage return without a line feed"},
};

// The name becomes part of the test's name, so GoogleTest needs it to be unique in the table and
// free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(ScenarioText, ReadScenariosRefuses, testing::ValuesIn(BadScenarios),
    [](const testing::TestParamInfo<BadScenario>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace vantrel
