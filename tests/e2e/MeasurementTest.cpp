#include "VantrelWindowTest.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <thread>

namespace vantrel::e2e {
namespace {

using namespace std::chrono_literals;
using testing_support::CpuTimeOf;
using testing_support::ReadLine;
using Clock = std::chrono::steady_clock;

constexpr int TimedRounds = 6;
// The fill of a cell: 13 x 13 pixels.
constexpr int CellSide = 13;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

std::string Fixed(double value)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << value;
    return text.str();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Percentages of one core that each process used over the same stretch.
std::vector<double> CpuPercentOver(const std::vector<pid_t>& pids, std::chrono::milliseconds duration)
{
    std::vector<std::chrono::microseconds> before;
    for (const pid_t pid : pids)
        before.push_back(CpuTimeOf(pid));
    const auto start = Clock::now();
    std::this_thread::sleep_for(duration);
    const double wall = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    std::vector<double> percentages;
    for (std::size_t i = 0; i < pids.size(); ++i)
        percentages.push_back(100.0 * static_cast<double>((CpuTimeOf(pids[i]) - before[i]).count()) / wall);
    return percentages;
}

struct ReleaseTiming {
    // From xdotool's confirmation that the server has the release to the
    // first screenshot in which the goal shows on its new cell.
    double ToPicture = 0;
    // From starting xdotool to its confirmation: the release lies in there.
    double XdotoolRun = 0;
    // One screenshot of the cell with its comparison: the polling resolution.
    double PollStep = 0;
};

class Measurement : public VantrelWindowTest {
protected:
    const TMeasurementLog& Log() const { return TE2eEnvironment::Instance().Measurements(); }

    // Holds the right button on the target cell, then times its release;
    // nothing when the goal did not show there within five seconds. The
    // window repaints the image in one piece, so the moment the new goal
    // shows is the moment the new picture shows; watching only that cell
    // makes each look take a fraction of a millisecond.
    std::optional<ReleaseTiming> TimeRightRelease(TCellPlace target, const TPicture& expected) const
    {
        Run(TPointerScript().MoveTo(OnScreen(CentreOf(target))).Pause(30ms).Press(TButton::Right));
        std::this_thread::sleep_for(100ms);
        const int left = target.Column * TBoard::CellPitch;
        const int top = target.Row * TBoard::CellPitch;
        const TScreenPoint corner = OnScreen({left, top});
        const TScreenRect cell{corner.X, corner.Y, CellSide, CellSide};
        const TPicture goalShown = Cropped(expected, left, top, CellSide, CellSide);

        // xdotool prints the pointer's place only after a round trip to the
        // server, which has handled the release by then: the release lies
        // between starting xdotool and reading that line.
        const auto started = Clock::now();
        TChildProcess release(ToolLaunch(TE2eEnvironment::Instance().Tools().Xdotool,
            {"mouseup", "3", "getmouselocation"}, TE2eEnvironment::Instance().Session().Environment()));
        if (!ReadLine(release.Output().Get(), Clock::now() + 5s))
            return std::nullopt;
        const auto released = Clock::now();
        int polls = 0;
        bool shown = false;
        while (!shown && Clock::now() - released < 5s) {
            shown = Shot(cell) == goalShown;
            ++polls;
        }
        const auto end = Clock::now();
        if (!shown)
            return std::nullopt;
        return ReleaseTiming{
            Milliseconds(end - released), Milliseconds(released - started), Milliseconds(end - released) / polls};
    }

    // Times right releases that move the goal back and forth between two
    // cells; the model starts as the window's board is and follows it.
    ::testing::AssertionResult RecordReleaseTimings(
        const std::string& board, TPlateModel& model, TCellPlace first, TCellPlace second)
    {
        std::vector<double> toPicture;
        std::vector<double> xdotoolRuns;
        std::vector<double> pollSteps;
        for (int round = 0; round < TimedRounds; ++round) {
            const TCellPlace target = round % 2 == 0 ? first : second;
            PressAndRelease(model, TMouseButton::mbRight, CentreOf(target), CentreOf(target));
            const TPicture expected = PictureOf(model.BoardBitmap);
            const std::optional<ReleaseTiming> timing = TimeRightRelease(target, expected);
            ::testing::AssertionResult whole = Shows(expected, "after a timed release on the board " + board);
            if (!whole)
                return whole;
            if (!timing)
                return ::testing::AssertionFailure() << "the goal did not show on its new cell in time";
            toPicture.push_back(timing->ToPicture);
            xdotoolRuns.push_back(timing->XdotoolRun);
            pollSteps.push_back(timing->PollStep);
        }
        Log().Record("release_to_picture_ms board=" + board + " median=" + Fixed(Median(toPicture)) + " max="
            + Fixed(*std::max_element(toPicture.begin(), toPicture.end())) + " rounds=" + std::to_string(TimedRounds)
            + " (from xdotool's confirmation of the release to the new goal on the screen; starting"
            + " xdotool until its confirmation took median " + Fixed(Median(xdotoolRuns)) + " ms; poll resolution "
            + Fixed(Median(pollSteps)) + " ms)");
        return ::testing::AssertionSuccess();
    }

    TPointerScript RestingPress(TCellPlace place) const
    {
        return TPointerScript()
            .MoveTo(OnScreen(CentreOf(place)))
            .Pause(30ms)
            .Press(TButton::Middle)
            .Pause(100ms)
            .Release(TButton::Middle);
    }
};

TEST_F(Measurement, CpuWhileAButtonIsHeld)
{
    const std::vector<pid_t> processes{Program().Pid(), TE2eEnvironment::Instance().Session().ServerPid()};
    const std::vector<double> idle = CpuPercentOver(processes, 1s);

    const TImagePoint goal = CentreOf({20, 50});
    Run(TPointerScript().MoveTo(OnScreen(goal)).Pause(30ms).Press(TButton::Right));
    std::this_thread::sleep_for(200ms);
    const std::vector<double> held = CpuPercentOver(processes, 2s);
    Run(TPointerScript().Release(TButton::Right));

    const std::unique_ptr<TPlateModel> model = DefaultModel();
    PressAndRelease(*model, TMouseButton::mbRight, goal, goal);
    EXPECT_TRUE(Shows(PictureOf(model->BoardBitmap), "after the held button's release"));

    Log().Record("cpu_percent_of_one_core vantrel idle=" + Fixed(idle[0]) + " right_button_held_2s=" + Fixed(held[0])
        + " (target at most 5)");
    Log().Record("cpu_percent_of_one_core Xvfb idle=" + Fixed(idle[1]) + " right_button_held_2s=" + Fixed(held[1]));
}

TEST_F(Measurement, ReleaseToPicture)
{
    const std::unique_ptr<TPlateModel> model = DefaultModel();
    ASSERT_TRUE(RecordReleaseTimings("default_with_path", *model, {10, 50}, {20, 50}));

    // A wall over all of column 49 cuts the goal off: every search then
    // expands the 1,596 cells left of it, the most a search can expand.
    constexpr int Column = 49;
    const std::vector<TImagePoint> way
        = PointsBetween(CentreOf({0, Column}), CentreOf({TBoard::DefaultRows - 1, Column}), 7);
    TPointerScript stroke;
    stroke.MoveTo(OnScreen(way.front())).Pause(30ms).Press(TButton::Middle).Pause(100ms);
    for (const TImagePoint point : way)
        stroke.MoveTo(OnScreen(point)).Pause(10ms);
    Run(stroke.Pause(100ms).Release(TButton::Middle));
    TPlaces walls;
    ASSERT_TRUE(Shows(SearchedWithShownWalls(walls), "after the stroke down column 49"));
    // Ticks missed by a busy machine leave gaps; a resting press fills each.
    for (int row = 0; row < TBoard::DefaultRows; ++row) {
        if (walls.contains({row, Column}))
            continue;
        Run(RestingPress({row, Column}));
        ASSERT_TRUE(Shows(SearchedWithShownWalls(walls), "after filling a gap in column 49"));
        ASSERT_TRUE(walls.contains({row, Column})) << "a resting press made no wall at row " << row;
    }

    const std::unique_ptr<TPlateModel> cutOff = ModelWithWalls(walls);
    ASSERT_TRUE(RecordReleaseTimings("column_49_walled_no_path", *cutOff, {5, 52}, {25, 52}));
}

} // namespace
} // namespace vantrel::e2e
