/*
 * Runs each test against a real program window and compares what the screen shows with pictures
 * computed from a model. One environment object holds the X session, the tool paths, the screen
 * grabber and the measurement log for all tests. For each test the fixture starts a program, finds
 * its window and waits for the start-up picture; after that, scripts go out through xdotool and a
 * polling loop grabs the board image until it matches or time runs out. Screen positions are
 * derived from a cached client rectangle and the zoom, so that rectangle must be refreshed when
 * the window moves.
 */
#include "VantrelWindowTest.h"

#include "picture/BoardPainting.h"
#include "plate/WindowZoom.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace vantrel::e2e {

using testing_support::PlacesText;
using testing_support::TLaunch;
using testing_support::TStreamTo;
using testing_support::WithoutVariable;
using testing_support::WithVariable;

namespace {

// Set by the constructor and null before that. Instance dereferences it without a check, so
// IsReady has to be asked first.
TE2eEnvironment* instance = nullptr;

constexpr auto WindowTimeout = std::chrono::seconds(20);
constexpr auto QueryTimeout = std::chrono::seconds(10);

// A program takes the first entry as its own name, so the real arguments have to start at the
// second.
std::vector<std::string> WithProgramName(const std::vector<std::string>& arguments)
{
    std::vector<std::string> all{"vantrel"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}
// The failure message in WaitForPicture spells out "5 s", so the two have to change together.
constexpr auto PictureDeadline = std::chrono::seconds(5);
constexpr auto PollInterval = std::chrono::milliseconds(10);
constexpr auto ScriptSlack = std::chrono::seconds(10);
constexpr int BesideFrame = 40;
constexpr std::size_t LogTailLength = 4000;

TEnvironment ProgramEnvironment(const TXSession& session)
{
    // Scaling would stretch the board; the window is checked pixel for pixel.
    TEnvironment environment = WithVariable(session.Environment(), "QT_QPA_PLATFORM", "xcb");
    environment = WithoutVariable(std::move(environment), "QT_SCALE_FACTOR");
    return WithoutVariable(std::move(environment), "QT_SCREEN_SCALE_FACTORS");
}

// The file's text, or its last length characters after "...".
std::string FileText(const std::filesystem::path& file, std::size_t length = std::string::npos)
{
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    const std::string all = text.str();
    // With a length of 4000, a text of 5000 characters becomes "..." and its last 4000. The
    // default length is the largest size there is, so it keeps the whole text; a file that cannot
    // be opened gives an empty one.
    return all.size() <= length ? all : "..." + all.substr(all.size() - length);
}

int Field(const std::string& text, const std::string& label)
{
    // The label enters the pattern unescaped, so it must not contain characters with a meaning in
    // regular expressions.
    const std::regex pattern(label + R"(:\s*(-?\d+))");
    std::smatch match;
    if (!std::regex_search(text, match, pattern))
        throw std::runtime_error("xwininfo printed no \"" + label + "\":\n" + text);
    return std::stoi(match[1]);
}

// Turns "Suite.Case/0" into "Suite_Case_0", so that a slash in a test's name cannot create a
// subfolder.
std::string FileNameFor(std::string text)
{
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return text;
}

} // namespace

TMeasurementLog::TMeasurementLog(std::filesystem::path file)
    : file_(std::move(file))
{
    // The temporary stream empties or creates the file and closes it at once.
    std::ofstream(file_, std::ios::trunc);
}

void TMeasurementLog::Record(const std::string& line) const
{
    std::cout << "[ MEASURED ] " << line << std::endl;
    // Opening and closing the file for each line puts earlier figures in the file even if the test
    // run ends abruptly later.
    std::ofstream(file_, std::ios::app) << line << '\n';
}

TE2eEnvironment& TE2eEnvironment::Instance()
{
    return *instance;
}

// The grabber is created last in SetUp and dropped first in TearDown, so its presence means that
// the session, the tools and the log exist as well.
bool TE2eEnvironment::IsReady()
{
    return instance != nullptr && instance->grabber_ != nullptr;
}

TE2eEnvironment::TE2eEnvironment()
    : outputDir_(VANTREL_E2E_OUTPUT_DIR)
{
    instance = this;
}

void TE2eEnvironment::SetUp()
{
    // The order matters: the session needs the tool paths and the emptied output folder, and the
    // grabber needs the session's display name. An exception from any of them becomes a fatal
    // failure with its message, such as the list of tools not found.
    try {
        std::filesystem::remove_all(outputDir_);
        std::filesystem::create_directories(outputDir_);
        measurements_ = std::make_unique<TMeasurementLog>(VANTREL_E2E_MEASUREMENTS);
        tools_ = std::make_unique<TTools>(FindTools());
        session_ = std::make_unique<TXSession>(*tools_, outputDir_);
        grabber_ = std::make_unique<TScreenGrabber>(session_->DisplayName());
    } catch (const std::exception& error) {
        GTEST_FAIL() << "cannot set up the X session: " << error.what();
    }
}

void TE2eEnvironment::TearDown()
{
    // The screen reader's connection must close before its server goes.
    grabber_.reset();
    session_.reset();
}

// FindWindow runs as the last initialiser and reads all five members before it. Initialisation
// follows the declarations in the class, so windowId_ must stay last there.
TVantrelProgram::TVantrelProgram(const std::string& programPath, const std::vector<std::string>& arguments,
    const std::string& titlePattern, const TTools& tools, const TXSession& session,
    const std::filesystem::path& logFile)
    : titlePattern_(titlePattern)
    , tools_(tools)
    , environment_(ProgramEnvironment(session))
    , logFile_(logFile)
    , process_(TLaunch{.Path = programPath,
          .Arguments = WithProgramName(arguments),
          .Environment = environment_,
          .Output = TStreamTo::File,
          .OutputFile = logFile})
    , windowId_(FindWindow())
{
}

std::string TVantrelProgram::FindWindow() const
{
    // The --sync option makes xdotool wait for a match, so the search can start before the window
    // exists and WindowTimeout limits it.
    const std::vector<std::string> arguments{"search", "--sync", "--onlyvisible", "--name", titlePattern_};
    const TLaunch search = ToolLaunch(tools_.Xdotool, arguments, environment_);
    const TRunResult result = testing_support::RunToEnd(search, WindowTimeout);
    std::string id;
    // Only the first word is read, so the first id wins if several windows match.
    std::istringstream(result.Out) >> id;
    if (!result.Succeeded() || id.empty()) {
        // Tells a program that ended early from one that runs but shows no window with this title.
        const std::string state = process_.HasExited() ? "vantrel has exited" : "vantrel is still running";
        throw std::runtime_error("no visible window titled \"" + titlePattern_ + "\" appeared (" + state
            + "): " + testing_support::DescribeFailure(search, result) + "\nvantrel printed:\n" + FileText(logFile_));
    }
    return id;
}

TScreenRect TVantrelProgram::ClientGeometry() const
{
    const std::string text = RunToolChecked(tools_.Xwininfo, {"-id", windowId_}, environment_, QueryTimeout);
    return {Field(text, "Absolute upper-left X"), Field(text, "Absolute upper-left Y"), Field(text, "Width"),
        Field(text, "Height")};
}

TFrameExtents TVantrelProgram::FrameExtents() const
{
    const std::string text
        = RunToolChecked(tools_.Xprop, {"-id", windowId_, "_NET_FRAME_EXTENTS"}, environment_, QueryTimeout);
    // The four numbers come as left, right, top, bottom, which is the field order of
    // TFrameExtents.
    const std::regex pattern(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))");
    std::smatch match;
    if (!std::regex_search(text, match, pattern))
        throw std::runtime_error("the window has no frame extents: " + text);
    return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
}

std::vector<std::string> TVantrelProgram::WindowClass() const
{
    const std::string text = RunToolChecked(tools_.Xprop, {"-id", windowId_, "WM_CLASS"}, environment_, QueryTimeout);
    std::vector<std::string> names;
    // The custom delimiter is required, as the pattern itself contains a parenthesis followed by a
    // quote, which would end a plain raw string. Text such as "one", "Two" gives two names; output
    // without quotes gives an empty list.
    const std::regex quoted(R"re("([^"]*)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

void VantrelWindowTest::SetUp()
{
    ASSERT_TRUE(TE2eEnvironment::IsReady()) << "the X session is not running";
    const TE2eEnvironment& environment = TE2eEnvironment::Instance();
    logFile_ = environment.OutputDir() / "logs" / (FileNameFor(TestName()) + ".log");
    std::filesystem::create_directories(logFile_.parent_path());
    // A repeated test has the same log name, so the earlier round's log is removed first.
    std::filesystem::remove(logFile_);
    program_ = std::make_unique<TVantrelProgram>(VANTREL_PROGRAM, ProgramArguments(), WindowTitlePattern(),
        environment.Tools(), environment.Session(), logFile_);
    const TPicture startup = StartPicture();
    // The window is followed here because client_ has not been read yet, and the window manager
    // may still move the window after it becomes visible. Later calls to Shows rely on the
    // rectangle stored by this wait.
    ASSERT_TRUE(WaitForPicture([&startup](const TPicture&) { return startup; }, "start-up picture", true));
}

std::string VantrelWindowTest::WindowTitlePattern() const
{
    return std::string("^") + TVantrelProgram::WindowTitle + "$";
}

TPicture VantrelWindowTest::StartPicture() const
{
    return PictureOf(DefaultModel()->BoardBitmap);
}

void VantrelWindowTest::TearDown()
{
    // This has to be asked before the reset, which destroys the object that knows the answer.
    const bool crashed = program_ != nullptr && !program_->IsRunning();
    program_.reset();
    if (HasFailure()) {
        // A step that failed half-way may have left a button or key down.
        ReleaseEverything();
        std::cout << (crashed ? "vantrel had exited; it printed:\n" : "vantrel printed:\n")
                  << FileText(logFile_, LogTailLength) << std::endl;
    }
}

TPicture VantrelWindowTest::ShownAtZoom(const TPicture& picture) const
{
    // At a whole zoom such as 2 the picture is simply enlarged; at 1.5 it has to be painted again
    // with its cells Pitch() apart.
    if (!IsWholeZoom(Zoom()))
        return AtPitch(picture, Pitch());
    const int factor = static_cast<int>(Zoom());
    return factor == 1 ? picture : Enlarged(picture, factor);
}

int VantrelWindowTest::Pitch() const
{
    return ZoomedPitch(Zoom());
}

// Panel1's place and the image's inside it, each zoomed and rounded.
TScreenPoint VantrelWindowTest::ImageCorner() const
{
    // The two offsets are rounded separately, as a single rounding can miss the corner: at 1.25, 6
    // becomes 8 and 2 becomes 3, together 11, while 8 at once would become 10.
    const auto zoomed = [this](int length) { return static_cast<int>(std::lround(length * Zoom())); };
    const TScreenPoint origin = LayoutOrigin();
    return {client_.X + origin.X + zoomed(ImageLeft - 2) + zoomed(2),
        client_.Y + origin.Y + zoomed(ImageTop - 2) + zoomed(2)};
}

TScreenPoint VantrelWindowTest::OnScreen(TImagePoint point) const
{
    const TScreenPoint corner = ImageCorner();
    // Multiplying first keeps the fraction that integer division drops: with pitches of 15 and 10,
    // point 3 would land at 45 / 10 = 4, but 15 / 10 taken first would leave it at 3.
    return {corner.X + point.X * Pitch() / TBoard::CellPitch, corner.Y + point.Y * Pitch() / TBoard::CellPitch};
}

TScreenPoint VantrelWindowTest::OnClient(int x, int y) const
{
    return {client_.X + x, client_.Y + y};
}

TImagePoint VantrelWindowTest::OnImage(TScreenPoint point) const
{
    const TScreenPoint corner = ImageCorner();
    // This goes the opposite way to OnScreen: the corner is taken off first, and then the pitch is
    // undone.
    return {BitmapCoordinate(point.X - corner.X, Pitch()), BitmapCoordinate(point.Y - corner.Y, Pitch())};
}

TScreenPoint VantrelWindowTest::LeftOfWindow(int imageY) const
{
    const TFrameExtents frame = program_->FrameExtents();
    // Only the row comes from OnScreen. With the client area at 100 and a left frame of 5, x is
    // 100 - 5 - 40 = 55.
    return {client_.X - frame.Left - BesideFrame, OnScreen({0, imageY}).Y};
}

TScreenPoint VantrelWindowTest::RightOfWindow(int imageY) const
{
    const TFrameExtents frame = program_->FrameExtents();
    return {client_.X + client_.Width + frame.Right + BesideFrame, OnScreen({0, imageY}).Y};
}

void VantrelWindowTest::Run(const TPointerScript& script) const
{
    // The script's own pauses are added to the limit: one that pauses for 3 seconds may take 13
    // before it counts as hung.
    RunToolChecked(TE2eEnvironment::Instance().Tools().Xdotool, script.Arguments(),
        TE2eEnvironment::Instance().Session().Environment(),
        script.TotalPause() + std::chrono::duration_cast<std::chrono::milliseconds>(ScriptSlack));
}

std::optional<TPicture> VantrelWindowTest::Shot(const TScreenRect& rect) const
{
    return TE2eEnvironment::Instance().Grabber().Grab(rect);
}

TPicture VantrelWindowTest::ImageShot() const
{
    const TScreenPoint corner = ImageCorner();
    // The size follows from the default number of columns and rows, so the shot fits a board of
    // that size only.
    const TScreenRect image{corner.X, corner.Y, BitmapWidthFor(TBoard::DefaultColumns, Pitch()),
        BitmapHeightFor(TBoard::DefaultRows, Pitch())};
    std::optional<TPicture> picture = Shot(image);
    // An empty shot throws, so WaitForPicture ends at once instead of polling until its deadline.
    if (!picture)
        throw std::runtime_error("the board image at (" + std::to_string(image.X) + ", " + std::to_string(image.Y)
            + ") does not lie on the screen");
    return *picture;
}

::testing::AssertionResult VantrelWindowTest::Shows(const TPicture& expected, const std::string& step)
{
    // Capturing by reference is enough, as the function is used only while this call waits.
    return WaitForPicture([&expected](const TPicture&) { return expected; }, step, false);
}

::testing::AssertionResult VantrelWindowTest::Shows(const TExpectation& expectedFor, const std::string& step)
{
    return WaitForPicture(expectedFor, step, false);
}

::testing::AssertionResult VantrelWindowTest::ShowsInTheChangedWindow(const TPicture& expected, const std::string& step)
{
    return WaitForPicture([&expected](const TPicture&) { return expected; }, step, true);
}

::testing::AssertionResult VantrelWindowTest::WaitForPicture(
    const TExpectation& expectedFor, const std::string& step, bool followWindow)
{
    const auto deadline = std::chrono::steady_clock::now() + PictureDeadline;
    TPicture shown;
    TPicture expected;
    for (;;) {
        // The new rectangle stays in client_, so clicks and checks after this one use the window's
        // new place too.
        if (followWindow)
            client_ = program_->ClientGeometry();
        shown = ImageShot();
        // The expectation is worked out again for each shot, because it may depend on what that
        // shot shows.
        expected = ShownAtZoom(expectedFor(shown));
        if (shown == expected)
            return ::testing::AssertionSuccess();
        // The time is checked after the comparison, so at least one comparison is made however
        // slow the grab was.
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(PollInterval);
    }
    // The counter gives each failed check in a test its own pictures, ending in -1, -2 and so on.
    const std::string stem = FileNameFor(TestName()) + "-" + std::to_string(++failedSteps_);
    const std::filesystem::path folder
        = WriteComparison(shown, expected, TE2eEnvironment::Instance().OutputDir() / "failures", stem);
    return ::testing::AssertionFailure() << step << ": the board image at screen (" << ImageCorner().X << ", "
                                         << ImageCorner().Y << ") still differs from the model after 5 s: "
                                         << Describe(Compare(shown, expected)) << "; pictures in "
                                         << (folder / (stem + "-*.ppm")).string();
}

std::string VantrelWindowTest::TestName() const
{
    // GoogleTest returns null here outside a running test, so this may be called only from set-up,
    // body or tear-down.
    const ::testing::TestInfo* const info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

void VantrelWindowTest::ReleaseEverything() const
{
    const TPointerScript script
        = TPointerScript().Release(TButton::Left).Release(TButton::Middle).Release(TButton::Right).KeyUp("shift");
    // Unlike Run, this ignores the tool's result, so that a failed release does not hide the
    // failure being reported.
    RunTool(TE2eEnvironment::Instance().Tools().Xdotool, script.Arguments(),
        TE2eEnvironment::Instance().Session().Environment(),
        std::chrono::duration_cast<std::chrono::milliseconds>(ScriptSlack));
}

TExpectation SearchedWithShownWalls(TPlaces& walls)
{
    // The function keeps a reference to walls, so the caller's set must outlive it. Each shot
    // overwrites the set; after a match it holds the walls of the matching picture.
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
        // The middle button leaves the switch for the final return, which also gives every path a
        // value.
        break;
    }
    return TMouseButton::mbMiddle;
}

TPlaces Without(const TPlaces& places, const TPlaces& removed)
{
    TPlaces left;
    // Both sets must be sorted by the comparison passed here, hence the sets' own. Taking {2, 5}
    // from {1, 2, 3} leaves {1, 3}; removed places that were never present do no harm.
    std::set_difference(places.begin(), places.end(), removed.begin(), removed.end(), std::inserter(left, left.end()),
        places.key_comp());
    return left;
}

bool IsSubset(const TPlaces& places, const TPlaces& of)
{
    // The containing set comes first in std::includes, the reverse of this function's parameters.
    // An empty first set is a subset of any other.
    return std::includes(of.begin(), of.end(), places.begin(), places.end(), of.key_comp());
}

std::string Listed(const TPlaces& places)
{
    return std::string(1, ' ').append(places.empty() ? std::string("none") : PlacesText(places));
}

} // namespace vantrel::e2e
