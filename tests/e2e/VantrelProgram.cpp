/*
 * Starts the program, waits for its window and answers questions about the window's place and
 * frame by running X tools and parsing their text. The constructor does the starting and waiting,
 * so an object that exists has a window id, which the later queries pass on. A tool that fails or
 * prints something unexpected ends in an exception carrying its output.
 */
#include "VantrelProgram.h"

#include "ToolRun.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace vantrel::e2e {

namespace {

constexpr auto WindowTimeout = std::chrono::seconds(20);
constexpr auto QueryTimeout = std::chrono::seconds(10);

TEnvironment ProgramEnvironment(const TXSession& session)
{
    // Scaling would stretch the board; the window is checked pixel for pixel.
    TEnvironment environment = WithVariable(session.Environment(), "QT_QPA_PLATFORM", "xcb");
    environment = WithoutVariable(std::move(environment), "QT_SCALE_FACTOR");
    return WithoutVariable(std::move(environment), "QT_SCREEN_SCALE_FACTORS");
}

std::string Contents(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Reads the first number after the label and a colon: "Width: 790" with the label "Width" gives
// 790. The minus sign is allowed because a window may begin left of or above the screen.
int Field(const std::string& text, const std::string& label)
{
    const std::regex pattern(label + R"(:\s*(-?\d+))");
    std::smatch match;
    if (!std::regex_search(text, match, pattern))
        throw std::runtime_error("xwininfo printed no \"" + label + "\":\n" + text);
    return std::stoi(match[1]);
}

} // namespace

// Members are built in the order the class declares them, and FindWindow uses the tools, the
// environment, the log file and the process. windowId_ therefore has to stay the last one
// declared.
TVantrelProgram::TVantrelProgram(const std::string& programPath, const TTools& tools, const TXSession& session,
    const std::filesystem::path& logFile)
    : tools_(tools)
    , environment_(ProgramEnvironment(session))
    , logFile_(logFile)
    , process_(TLaunch{programPath, {"vantrel"}, environment_, false, logFile, -1})
    , windowId_(FindWindow())
{
}

std::string TVantrelProgram::FindWindow() const
{
    // With --sync the search itself waits for a match, so WindowTimeout is what bounds it. The
    // anchors keep out windows whose title merely contains this one.
    const std::vector<std::string> arguments{
        "search", "--sync", "--onlyvisible", "--name", std::string("^") + WindowTitle + "$"};
    const TToolResult result = RunTool(tools_.Xdotool, arguments, environment_, WindowTimeout);
    std::string id;
    // Extraction stops at white space, so only the first id is kept when several are printed.
    std::istringstream(result.Output) >> id;
    if (!result.Succeeded() || id.empty()) {
        const std::string state = process_.HasExited() ? "vantrel has exited" : "vantrel is still running";
        throw std::runtime_error("no visible window titled \"" + std::string(WindowTitle) + "\" appeared ("
            + state + "): " + DescribeFailure(tools_.Xdotool, arguments, result) + "\nvantrel printed:\n"
            + Contents(logFile_));
    }
    return id;
}

std::string TVantrelProgram::RunChecked(const std::string& tool, const std::vector<std::string>& arguments) const
{
    const TToolResult result = RunTool(tool, arguments, environment_, QueryTimeout);
    if (!result.Succeeded())
        throw std::runtime_error(DescribeFailure(tool, arguments, result));
    return result.Output;
}

TScreenRect TVantrelProgram::ClientGeometry() const
{
    const std::string text = RunChecked(tools_.Xwininfo, {"-id", windowId_});
    return {Field(text, "Absolute upper-left X"), Field(text, "Absolute upper-left Y"), Field(text, "Width"),
        Field(text, "Height")};
}

TFrameExtents TVantrelProgram::FrameExtents() const
{
    const std::string text = RunChecked(tools_.Xprop, {"-id", windowId_, "_NET_FRAME_EXTENTS"});
    // For "= 1, 2, 20, 4" the result is Left 1, Right 2, Top 20 and Bottom 4: the property's order
    // is also the order of the struct's fields.
    const std::regex pattern(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))");
    std::smatch match;
    if (!std::regex_search(text, match, pattern))
        throw std::runtime_error("the window has no frame extents: " + text);
    return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
}

} // namespace vantrel::e2e
