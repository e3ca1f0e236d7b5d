#include "lesson/LessonTour.h"
#include "formats/BoardText.h"
#include "plate/PlateModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vantrel {
namespace {

constexpr int ImageWidth = 758;
constexpr int ImageHeight = 458;

// A host that shows nothing.
class TQuietHost : public TPlateHost {};

TLesson ShippedLesson(const std::string& name)
{
    std::ifstream file(std::string(VANTREL_SOURCE_DIR) + "/data/lessons/" + name);
    std::stringstream text;
    text << file.rdbuf();
    auto read = ReadLesson(text.str());
    EXPECT_TRUE(std::holds_alternative<TLesson>(read)) << name;
    return std::get<TLesson>(std::move(read));
}

std::string BoardText(const TPlateModel& plate)
{
    return WriteBoard(plate.Board, TPathMarks::Omitted);
}

// The first step: Dijkstra's cells shown and playing at 200 a second on
// the empty board.
TEST(LessonTour, ShowsTheStepsBoardAndSettings)
{
    TQuietHost host;
    TPlateModel plate(ImageWidth, ImageHeight, &host);
    const TLessonTour tour(ShippedLesson("astar-dijkstra.en.lesson"));
    tour.Show(plate);
    EXPECT_EQ(BoardText(plate), tour.Step().BoardText);
    EXPECT_EQ(plate.BoardFile(), TBoardFileState{});
    EXPECT_EQ(plate.Comparison().Chosen(), TGridAlgorithm::Dijkstra);
    EXPECT_TRUE(plate.ShadeComparison());
    EXPECT_TRUE(plate.ShowSearch());
    EXPECT_EQ(plate.PlaySpeed(), 200);
    EXPECT_TRUE(plate.Playing());
}

TEST(LessonTour, TurnsItsPagesWithinTheLessonEachAStepToUndo)
{
    TQuietHost host;
    TPlateModel plate(ImageWidth, ImageHeight, &host);
    TLessonTour tour(ShippedLesson("ties.en.lesson"));
    tour.Show(plate);
    EXPECT_FALSE(tour.Previous(plate));
    EXPECT_EQ(tour.StepIndex(), 0u);
    const std::string first = BoardText(plate);
    ASSERT_TRUE(tour.Next(plate));
    ASSERT_TRUE(tour.Next(plate));
    EXPECT_FALSE(tour.Next(plate));
    EXPECT_EQ(tour.StepIndex(), 2u);
    EXPECT_EQ(BoardText(plate), tour.Lesson().Steps[2].BoardText);
    // The third step plays; the second does not, and opening it stops the play.
    EXPECT_TRUE(plate.Playing());
    ASSERT_TRUE(tour.Previous(plate));
    EXPECT_FALSE(plate.Playing());
    EXPECT_FALSE(plate.ShadeComparison());
    EXPECT_TRUE(plate.ShowSearch());
    EXPECT_EQ(plate.PlaySpeed(), TPlayback::DefaultSpeed);
    // The same board again is no step of its own.
    plate.Undo();
    EXPECT_EQ(BoardText(plate), first);
}

// Leaving a lesson keeps its board and puts back the window's start-up
// settings.
TEST(LessonTour, EmptySettingsAreTheWindowsOwn)
{
    TQuietHost host;
    TPlateModel plate(ImageWidth, ImageHeight, &host);
    const TLessonTour tour(ShippedLesson("estimate.de.lesson"));
    tour.Show(plate);
    ShowLessonSettings({}, plate);
    EXPECT_EQ(BoardText(plate), tour.Step().BoardText);
    EXPECT_FALSE(plate.Comparison().Chosen());
    EXPECT_FALSE(plate.ShadeComparison());
    EXPECT_FALSE(plate.ShowSearch());
    EXPECT_EQ(plate.PlaySpeed(), TPlayback::DefaultSpeed);
    EXPECT_FALSE(plate.Playing());
}

} // namespace
} // namespace vantrel
