#pragma once

#include "lesson/Lesson.h"

#include <cstddef>

namespace vantrel {

class TPlateModel;

// A lesson opened on the plate: which of its steps shows, and the way from
// one step to the next.
class TLessonTour {
public:
    explicit TLessonTour(TLesson lesson);

    const TLesson& Lesson() const { return lesson_; }
    std::size_t StepIndex() const { return step_; }
    const TLessonStep& Step() const { return lesson_.Steps[step_]; }

    // Shows the step: its board, one step to undo and of no file, so that
    // saving it never writes the lesson; then its settings.
    void Show(TPlateModel& plate) const;
    // The next or the previous step, shown; false, and nothing changed,
    // past either end.
    bool Next(TPlateModel& plate);
    bool Previous(TPlateModel& plate);

private:
    TLesson lesson_;
    std::size_t step_ = 0;
};

// Puts the settings on the plate; those a step leaves unset as the window
// starts. Leaving a lesson puts empty settings, keeping the board.
void ShowLessonSettings(const TLessonSettings& settings, TPlateModel& plate);

} // namespace vantrel
