/*
 * Gives each test a temporary directory of its own and runs the tool against it, with a time
 * limit. Launch builds the command with both output streams on pipes; Run and RunWithInput add the
 * input and, if asked, an output file, and wait for the end. InWork turns '@' into the directory's
 * path, so SetUp must have run before it or anything built on it. Free helpers read files and
 * split text.
 */
#include "CliToolFixture.h"

#include <fstream>
#include <sstream>

namespace vantrel::testing_support {

namespace {

// Long enough for the largest board under the sanitizers; only a tool that
// hangs meets it.
constexpr auto ToolTimeout = std::chrono::seconds(60);

} // namespace

void CliTool::SetUp()
{
    // mkdtemp replaces the X's in place, so it needs a string it may write to; afterwards the
    // pattern is the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-cli-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    work_ = pattern;
}

void CliTool::TearDown()
{
    // With an error code given, a failed removal is ignored instead of thrown.
    std::error_code ignored;
    std::filesystem::remove_all(work_, ignored);
}

TRunResult CliTool::Run(
    const std::vector<std::string>& args, const std::string& stdinPath, const std::string& stdoutPath) const
{
    TLaunch launch = Launch(args);
    // Only the input path is expanded here. An output path is taken as it is, so callers expand it
    // themselves.
    launch.InputFile = InWork(stdinPath);
    if (!stdoutPath.empty()) {
        launch.Output = TStreamTo::File;
        launch.OutputFile = stdoutPath;
    }
    return RunToEnd(launch, ToolTimeout);
}

TRunResult CliTool::RunWithInput(const std::vector<std::string>& args, const std::string& input) const
{
    return RunToEnd(Launch(args), ToolTimeout, input);
}

TLaunch CliTool::Launch(const std::vector<std::string>& args) const
{
    // The first argument is the program's own name, by convention.
    TLaunch launch{.Path = VANTREL_CLI_PATH, .Arguments = {VANTREL_CLI_PATH}};
    for (const std::string& arg : args)
        launch.Arguments.push_back(InWork(arg));
    launch.Output = TStreamTo::Pipe;
    launch.Errors = TStreamTo::Pipe;
    return launch;
}

std::string CliTool::InWork(const std::string& text) const
{
    const std::string prefix = work_.string() + "/";
    std::string expanded;
    // Replaces '@' wherever it stands, also inside a message; "@" alone gives the directory with a
    // slash at its end.
    for (const char c : text)
        expanded += c == '@' ? prefix : std::string(1, c);
    return expanded;
}

std::string CliTool::WriteWorkFile(const std::string& name, const std::string& content) const
{
    const std::filesystem::path path = work_ / name;
    // Binary mode keeps "\r\n" and zero bytes as given. The stream is a temporary, so the file is
    // closed before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

std::set<std::string> CliTool::WorkFiles() const
{
    // Lists directories and pipes too, but does not look inside directories.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(work_))
        names.insert(entry.path().filename().string());
    return names;
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A last line counts with or without its line end: "a\nb" and "a\nb\n" both give two lines. A
    // '\r' stays in its line.
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace vantrel::testing_support
