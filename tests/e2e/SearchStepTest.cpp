/*
 * Sends keys and clicks to the real window, takes an in-process model through the matching search
 * actions and compares the board image on the screen with the model's bitmap. Run only sends
 * input, while Shows polls until both pictures agree, so the model's picture must have caught up
 * before each check.
 */
#include "VantrelWindowTest.h"
#include "WindowPlaces.h"

#include <memory>
#include <string>

namespace vantrel::e2e {
namespace {

TPointerScript Keys(const std::string& key, int times)
{
    TPointerScript script;
    for (int i = 0; i < times; ++i)
        script.KeyDown(key).KeyUp(key);
    return script;
}

using testing_support::FindPathX;
using testing_support::FindPathY;

TEST_F(VantrelWindowTest, ShowSearchThenFindPathAddsTheSearchColours)
{
    const std::unique_ptr<TPlateModel> model = DefaultModel();
    Run(Keys("v", 1));
    ASSERT_TRUE(Shows(PictureOf(model->BoardBitmap), "show search on, no search yet"));
    model->SetShowSearch(true);
    model->FindPath();
    Run(TPointerScript().MoveTo(OnClient(FindPathX, FindPathY)).Click(TButton::Left));
    ASSERT_TRUE(Shows(PictureOf(model->BoardBitmap), "after find Path with the search shown"));

    model->SetShowSearch(false);
    Run(Keys("v", 1));
    ASSERT_TRUE(Shows(PictureOf(model->BoardBitmap), "show search off again"));
}

TEST_F(VantrelWindowTest, StepsShowTheModelsPictureAfterEachBatch)
{
    const std::unique_ptr<TPlateModel> model = DefaultModel();
    int done = 0;
    for (const int steps : {1, 2, 12, 40}) {
        // The list holds running totals, so only the difference is pressed: 1, 1, 10 and 28 times
        // for 1, 2, 12 and 40.
        Run(Keys("n", steps - done));
        for (; done < steps; ++done)
            model->StepSearch();
        ASSERT_TRUE(Shows(PictureOf(model->BoardBitmap), "after " + std::to_string(steps) + " steps"));
    }
    Run(Keys("Escape", 1));
    model->FinishSearch();
    ASSERT_TRUE(Shows(PictureOf(model->BoardBitmap), "after Esc"));
}

} // namespace
} // namespace vantrel::e2e
