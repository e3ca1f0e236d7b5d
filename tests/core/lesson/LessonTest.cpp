/*
 * Checks ReadLesson, which returns a variant: either a TLesson with its title and steps, or a
 * TLessonError with a place and a message. Each test asks which of the two it holds before taking
 * it out. WindowBoard and StepWith build the long board texts, so that a case spells out only the
 * lines it is about. Faulty texts are listed as parameters of one test, which compares line and
 * column exactly but looks only for a fragment of the message.
 */
#include "lesson/Lesson.h"
#include "search/Board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

// A board of the window's size: the first rows as given, the rest free
// but for the goal at the bottom right.
std::string WindowBoard(std::vector<std::string> rows = {"S"})
{
    // Missing rows are added as empty strings and then filled with '.' like the short ones, so
    // {"S"} is enough for a full board.
    rows.resize(static_cast<std::size_t>(TBoard::DefaultRows));
    std::string text;
    for (std::string& row : rows) {
        row.resize(static_cast<std::size_t>(TBoard::DefaultColumns), '.');
        text += row + "\n";
    }
    // The last character is the line end, so the one before it is the bottom right cell; whatever
    // a given row had there is overwritten.
    text[text.size() - 2] = 'G';
    return text;
}

std::string StepWith(const std::string& lines)
{
    return "step A step\n" + lines + "note Look.\nboard\n" + WindowBoard();
}

TEST(LessonTest, ReadsTitleStepsNotesSettingsAndBoards)
{
    const std::string text = "# a comment before the title\n"
                             "lesson A* gegen Dijkstra\n"
                             "\n"
                             "step Das leere Brett\n"
                             "note A* sieht nur den Weg.\n"
                             "note Dijkstra sieht alles.\n"
                             "comparison dijkstra\n"
                             "cells comparison\n"
                             "show-search on\n"
                             "speed 50\n"
                             "play on\n"
                             "board\n"
        + WindowBoard({"S..", "##."})
        + "step\n"
          "board\n"
        + WindowBoard()
        + "\n"
          "# a note may follow the board\n"
          "note Zwei Zellen.\n";
    const auto read = ReadLesson(text);
    // GoogleTest evaluates the streamed part only when the check fails; on success std::get would
    // throw, as the variant then holds no error.
    ASSERT_TRUE(std::holds_alternative<TLesson>(read)) << std::get<TLessonError>(read).Message;
    const TLesson& lesson = std::get<TLesson>(read);
    EXPECT_EQ(lesson.Title, "A* gegen Dijkstra");
    ASSERT_EQ(lesson.Steps.size(), 2u);
    const TLessonStep& first = lesson.Steps[0];
    EXPECT_EQ(first.Title, "Das leere Brett");
    EXPECT_EQ(first.Line, 4);
    // Two note lines become one note, joined by a blank.
    EXPECT_EQ(first.Note, "A* sieht nur den Weg. Dijkstra sieht alles.");
    EXPECT_EQ(first.BoardText, WindowBoard({"S..", "##."}));
    EXPECT_EQ(first.Settings.Comparison, TGridAlgorithm::Dijkstra);
    EXPECT_TRUE(first.Settings.ComparisonCells);
    EXPECT_TRUE(first.Settings.ShowSearch);
    EXPECT_EQ(first.Settings.Speed, 50);
    EXPECT_TRUE(first.Settings.Play);
    const TLessonStep& second = lesson.Steps[1];
    EXPECT_EQ(second.Title, "");
    EXPECT_EQ(second.BoardText, WindowBoard());
    EXPECT_EQ(second.Note, "Zwei Zellen.");
    // Settings do not carry over from the step before: the first step chose a comparison and a
    // speed, and the second, which names neither, has none.
    EXPECT_FALSE(second.Settings.Comparison);
    EXPECT_FALSE(second.Settings.ShowSearch);
    EXPECT_FALSE(second.Settings.Speed);
}

// A keyword line ends a board as a blank line does; a board line may begin
// with a wall, which is no comment there; "\r\n" ends a line as "\n" does.
TEST(LessonTest, BoardEndsAtKeywordAndKeepsWallLines)
{
    // The board's own lines end in "\n" while the lines around it end in "\r\n", so both endings
    // meet in one text.
    const std::string board = WindowBoard({"#S"});
    const auto read = ReadLesson("lesson L\r\nstep\r\nboard\r\n" + board + "note N\r\n");
    ASSERT_TRUE(std::holds_alternative<TLesson>(read)) << std::get<TLessonError>(read).Message;
    EXPECT_EQ(std::get<TLesson>(read).Steps[0].BoardText, board);
    EXPECT_EQ(std::get<TLesson>(read).Steps[0].Note, "N");
}

struct TLessonFault {
    const char* Name;
    std::string Text;
    int Line;
    int Column;
    // A fragment the message must contain; the rest of its wording may change without breaking the
    // test.
    const char* Says;
};

class LessonFaultTest : public testing::TestWithParam<TLessonFault> {};

TEST_P(LessonFaultTest, SaysWhereAndWhy)
{
    const auto read = ReadLesson(GetParam().Text);
    ASSERT_TRUE(std::holds_alternative<TLessonError>(read));
    const TLessonError& error = std::get<TLessonError>(read);
    EXPECT_EQ(error.Line, GetParam().Line);
    EXPECT_EQ(error.Column, GetParam().Column);
    EXPECT_NE(error.Message.find(GetParam().Says), std::string::npos) << error.Message;
}

INSTANTIATE_TEST_SUITE_P(Faults, LessonFaultTest,
    testing::Values(TLessonFault{"Empty", "", 0, 0, "empty"},
        TLessonFault{"NoTitleLine", "step S\n", 1, 1, "begins with a line 'lesson TITLE'"},
        TLessonFault{"NoTitle", "lesson   \n", 1, 10, "needs a title"},
        TLessonFault{"NoStep", "lesson L\n", 0, 0, "no step"},
        TLessonFault{"LineBeforeStep", "lesson L\nnote N\n", 2, 1, "a step begins"},
        TLessonFault{"UnknownWord", "lesson L\n" + StepWith("  colour red\n"), 3, 3, "unknown word 'colour'"},
        TLessonFault{"NoValue", "lesson L\n" + StepWith("speed\n"), 3, 6, "'speed' needs a value"},
        TLessonFault{"BadSpeed", "lesson L\n" + StepWith("speed 1001\n"), 3, 7, "must be from 1 to 1000"},
        TLessonFault{"BadSwitch", "lesson L\n" + StepWith("play yes\n"), 3, 6, "'yes' is not on or off"},
        TLessonFault{
            "OwnSearchIsNoComparison", "lesson L\n" + StepWith("comparison vantrel\n"), 3, 12, "is not none, astar"},
        TLessonFault{"SetTwice", "lesson L\n" + StepWith("play on\nplay off\n"), 4, 1, "set twice"},
        TLessonFault{
            "CellsWithoutComparison", "lesson L\n" + StepWith("cells comparison\n"), 2, 0, "needs a comparison"},
        TLessonFault{"NoBoard", "lesson L\nstep S\nnote N\n", 2, 0, "no board"},
        TLessonFault{"NoNote", "lesson L\nstep S\nboard\n" + WindowBoard(), 2, 0, "no note"},
        TLessonFault{"SecondBoard", "lesson L\n" + StepWith("") + "board\n", 38, 1, "a second board"},
        TLessonFault{"BoardFault", "lesson L\nstep\nnote N\nboard\n" + WindowBoard({"S", ".x"}), 6, 2, "board: "},
        TLessonFault{"BoardWithoutGoal", "lesson L\nstep\nnote N\nboard\nS..\n", 5, 0, "board: "},
        TLessonFault{"NotTheWindowsSize", "lesson L\nstep\nnote N\nboard\nS.G\n", 5, 0, "33"},
        TLessonFault{"NotUtf8", "lesson L\nstep \xC3\x28\n", 2, 6, "not UTF-8"},
        TLessonFault{"Overlong", "lesson \xC0\xAF\n", 1, 8, "not UTF-8"}),
    [](const testing::TestParamInfo<TLessonFault>& fault) { return std::string(fault.param.Name); });

} // namespace
} // namespace vantrel
