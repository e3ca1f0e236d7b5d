/*
 * Moves a plate through a lesson: each move changes the step index first and then reloads that
 * step's board and settings onto the plate, so a move past either end leaves both untouched.
 */
#include "lesson/LessonTour.h"

#include "compare/SearchTable.h"
#include "formats/BoardText.h"
#include "plate/PlateModel.h"

#include <iterator>

namespace vantrel {

TLessonTour::TLessonTour(TLesson lesson)
    : lesson_(std::move(lesson))
{
}

void TLessonTour::Show(TPlateModel& plate) const
{
    plate.SetPlaying(false);
    TBoard board;
    ReadBoard(Step().BoardText, board);
    plate.LoadBoard(board);
    ShowLessonSettings(Step().Settings, plate);
}

bool TLessonTour::Next(TPlateModel& plate)
{
    // Adding to the index, not subtracting from the size, keeps an empty lesson from wrapping: 0 +
    // 1 >= 0 refuses the move.
    if (step_ + 1 >= lesson_.Steps.size())
        return false;
    ++step_;
    Show(plate);
    return true;
}

bool TLessonTour::Previous(TPlateModel& plate)
{
    if (step_ == 0)
        return false;
    --step_;
    Show(plate);
    return true;
}

void ShowLessonSettings(const TLessonSettings& settings, TPlateModel& plate)
{
    plate.SetPlaying(false);
    // The A key goes round the table and back to none: once round at most.
    for (std::size_t i = 0; i < std::size(SearchTable) && plate.Comparison().Chosen() != settings.Comparison; ++i)
        plate.ChooseNextComparison();
    plate.SetShadeComparison(settings.ComparisonCells);
    plate.SetShowSearch(settings.ShowSearch || settings.ComparisonCells);
    plate.SetPlaySpeed(settings.Speed.value_or(TPlayback::DefaultSpeed));
    // Play comes last, once the comparison and speed are in place.
    if (settings.Play)
        plate.SetPlaying(true);
}

} // namespace vantrel
