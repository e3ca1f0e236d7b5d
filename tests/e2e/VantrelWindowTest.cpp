#include "VantrelWindowTest.h"

#include "ExpectedBoards.h"
#include "PictureComparison.h"
#include "ToolRun.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace vantrel::e2e {

namespace {

constexpr auto PictureDeadline = std::chrono::seconds(5);
constexpr auto PollInterval = std::chrono::milliseconds(10);
constexpr auto ScriptSlack = std::chrono::seconds(10);
constexpr int BesideFrame = 40;

std::string FileNameFor(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return text;
}

std::string Tail(const std::filesystem::path& file, std::size_t length)
{
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    const std::string all = text.str();
    return all.size() <= length ? all : "..." + all.substr(all.size() - length);
}

} // namespace

void VantrelWindowTest::SetUp()
{
    ASSERT_TRUE(TE2eEnvironment::IsReady()) << "the X session is not running";
    const TE2eEnvironment& environment = TE2eEnvironment::Instance();
    logFile_ = environment.OutputDir() / "logs" / (FileNameFor(TestName()) + ".log");
    std::filesystem::create_directories(logFile_.parent_path());
    std::filesystem::remove(logFile_);
    program_ = std::make_unique<TVantrelProgram>(VANTREL_PROGRAM, environment.Tools(), environment.Session(), logFile_);
    const TPicture startup = PictureOf(DefaultModel()->BoardBitmap);
    ASSERT_TRUE(WaitForPicture([&startup](const TPicture&) { return startup; }, "start-up picture", true));
}

void VantrelWindowTest::TearDown()
{
    const bool crashed = program_ != nullptr && !program_->IsRunning();
    program_.reset();
    if (HasFailure()) {
        // A step that failed half-way may have left a button or key down.
        ReleaseEverything();
        std::cout << (crashed ? "vantrel had exited; it printed:\n" : "vantrel printed:\n") << Tail(logFile_, 4000)
                  << std::endl;
    }
}

TScreenPoint VantrelWindowTest::OnScreen(TImagePoint point) const
{
    return {client_.X + ImageLeft + point.X, client_.Y + ImageTop + point.Y};
}

TScreenPoint VantrelWindowTest::OnClient(int x, int y) const
{
    return {client_.X + x, client_.Y + y};
}

TImagePoint VantrelWindowTest::OnImage(TScreenPoint point) const
{
    return {point.X - client_.X - ImageLeft, point.Y - client_.Y - ImageTop};
}

TScreenPoint VantrelWindowTest::LeftOfWindow(int imageY) const
{
    const TFrameExtents frame = program_->FrameExtents();
    return {client_.X - frame.Left - BesideFrame, OnScreen({0, imageY}).Y};
}

TScreenPoint VantrelWindowTest::RightOfWindow(int imageY) const
{
    const TFrameExtents frame = program_->FrameExtents();
    return {client_.X + client_.Width + frame.Right + BesideFrame, OnScreen({0, imageY}).Y};
}

void VantrelWindowTest::Run(const TPointerScript& script) const
{
    const TTools& tools = TE2eEnvironment::Instance().Tools();
    const TToolResult result = RunTool(tools.Xdotool, script.Arguments(), TE2eEnvironment::Instance().Session().Environment(),
        script.TotalPause() + std::chrono::duration_cast<std::chrono::milliseconds>(ScriptSlack));
    if (!result.Succeeded())
        throw std::runtime_error(DescribeFailure(tools.Xdotool, script.Arguments(), result));
}

std::optional<TPicture> VantrelWindowTest::Shot(const TScreenRect& rect) const
{
    return TE2eEnvironment::Instance().Grabber().Grab(rect);
}

TPicture VantrelWindowTest::ImageShot() const
{
    const TScreenRect image{client_.X + ImageLeft, client_.Y + ImageTop, ImageWidth, ImageHeight};
    std::optional<TPicture> picture = Shot(image);
    if (!picture)
        throw std::runtime_error("the board image at (" + std::to_string(image.X) + ", " + std::to_string(image.Y)
            + ") does not lie on the screen");
    return *picture;
}

::testing::AssertionResult VantrelWindowTest::Shows(const TPicture& expected, const std::string& step)
{
    return WaitForPicture([&expected](const TPicture&) { return expected; }, step, false);
}

::testing::AssertionResult VantrelWindowTest::Shows(const TExpectation& expectedFor, const std::string& step)
{
    return WaitForPicture(expectedFor, step, false);
}

::testing::AssertionResult VantrelWindowTest::WaitForPicture(const TExpectation& expectedFor, const std::string& step,
    bool followWindow)
{
    const auto deadline = std::chrono::steady_clock::now() + PictureDeadline;
    TPicture shown;
    TPicture expected;
    for (;;) {
        if (followWindow)
            client_ = program_->ClientGeometry();
        shown = ImageShot();
        expected = expectedFor(shown);
        if (shown == expected)
            return ::testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(PollInterval);
    }
    const std::string stem = FileNameFor(TestName()) + "-" + std::to_string(++failedSteps_);
    const std::filesystem::path folder
        = WriteComparison(shown, expected, TE2eEnvironment::Instance().OutputDir() / "failures", stem);
    return ::testing::AssertionFailure() << step << ": the board image at screen (" << client_.X + ImageLeft << ", "
                                         << client_.Y + ImageTop << ") still differs from the model after 5 s: "
                                         << Describe(Compare(shown, expected)) << "; pictures in "
                                         << (folder / (stem + "-*.ppm")).string();
}

std::string VantrelWindowTest::TestName() const
{
    const ::testing::TestInfo* const info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

void VantrelWindowTest::ReleaseEverything() const
{
    const TPointerScript script = TPointerScript()
                                      .Release(TButton::Left)
                                      .Release(TButton::Middle)
                                      .Release(TButton::Right)
                                      .KeyUp("shift");
    RunTool(TE2eEnvironment::Instance().Tools().Xdotool, script.Arguments(),
        TE2eEnvironment::Instance().Session().Environment(), std::chrono::duration_cast<std::chrono::milliseconds>(ScriptSlack));
}

TExpectation SearchedWithShownWalls(TPlaceSet& walls)
{
    return [&walls](const TPicture& shown) {
        walls = CellsShowing(shown, clBlue);
        return SearchedWithWalls(walls);
    };
}

TMouseButton ModelButton(TButton button)
{
    switch (button) {
    case TButton::Left:
        return TMouseButton::mbLeft;
    case TButton::Right:
        return TMouseButton::mbRight;
    case TButton::Middle:
        break;
    }
    return TMouseButton::mbMiddle;
}

TPlaceSet Without(const TPlaceSet& places, const TPlaceSet& removed)
{
    TPlaceSet left;
    std::set_difference(places.begin(), places.end(), removed.begin(), removed.end(), std::inserter(left, left.end()));
    return left;
}

bool IsSubset(const TPlaceSet& places, const TPlaceSet& of)
{
    return std::includes(of.begin(), of.end(), places.begin(), places.end());
}

std::string Listed(const TPlaceSet& places)
{
    std::string text;
    for (const TCellPlace& place : places)
        text += " (" + std::to_string(place.Row) + ", " + std::to_string(place.Column) + ")";
    return places.empty() ? " none" : text;
}

} // namespace vantrel::e2e
