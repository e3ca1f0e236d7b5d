#include "CliToolFixture.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vantrel::testing_support {

namespace {

constexpr int SignalStatusBase = 128;

class TFileActions {
public:
    TFileActions() { posix_spawn_file_actions_init(&actions_); }
    TFileActions(const TFileActions&) = delete;
    TFileActions& operator=(const TFileActions&) = delete;
    ~TFileActions() { posix_spawn_file_actions_destroy(&actions_); }

    void Open(int fd, const std::string& path, int flags)
    {
        posix_spawn_file_actions_addopen(&actions_, fd, path.c_str(), flags, 0644);
    }
    void Duplicate(int from, int to) { posix_spawn_file_actions_adddup2(&actions_, from, to); }
    posix_spawn_file_actions_t* Get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// The tests ignore SIGPIPE to see a tool that stops reading early; the
// tool itself gets the default back.
class TSpawnAttributes {
public:
    TSpawnAttributes()
    {
        posix_spawnattr_init(&attributes_);
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes_, &signals);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
    }
    TSpawnAttributes(const TSpawnAttributes&) = delete;
    TSpawnAttributes& operator=(const TSpawnAttributes&) = delete;
    ~TSpawnAttributes() { posix_spawnattr_destroy(&attributes_); }

    const posix_spawnattr_t* Get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

void WriteAll(int fd, const std::string& data)
{
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t count = write(fd, data.data() + written, data.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return;
        written += static_cast<std::size_t>(count);
    }
}

int WaitFor(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : SignalStatusBase + WTERMSIG(status);
}

} // namespace

void CliTool::SetUp()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-cli-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    work_ = root_ / "work";
    streams_ = root_ / "streams";
    std::filesystem::create_directory(work_);
    std::filesystem::create_directory(streams_);
}

void CliTool::TearDown()
{
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

TToolResult CliTool::Run(
    const std::vector<std::string>& args, const std::string& stdinPath, const std::string& stdoutPath) const
{
    TFileActions actions;
    actions.Open(STDIN_FILENO, InWork(stdinPath), O_RDONLY);
    const pid_t pid = Start(args, actions.Get(), stdoutPath);
    return pid > 0 ? Finish(pid) : TToolResult{};
}

TToolResult CliTool::RunWithInput(const std::vector<std::string>& args, const std::string& input) const
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "cannot make a pipe";
        return {};
    }
    TFileActions actions;
    actions.Duplicate(ends[0], STDIN_FILENO);
    const pid_t pid = Start(args, actions.Get());
    close(ends[0]);
    if (pid > 0)
        WriteAll(ends[1], input);
    close(ends[1]);
    return pid > 0 ? Finish(pid) : TToolResult{};
}

pid_t CliTool::Start(
    const std::vector<std::string>& args, posix_spawn_file_actions_t* actions, const std::string& stdoutPath) const
{
    std::vector<std::string> arguments{VANTREL_CLI_PATH};
    for (const std::string& arg : args)
        arguments.push_back(InWork(arg));
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::ofstream(streams_ / "out", std::ios::trunc).close();
    const std::string outPath = stdoutPath.empty() ? (streams_ / "out").string() : stdoutPath;
    const std::string errPath = (streams_ / "err").string();
    posix_spawn_file_actions_addopen(actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const TSpawnAttributes attributes;
    pid_t pid = 0;
    if (posix_spawn(&pid, VANTREL_CLI_PATH, actions, attributes.Get(), argv.data(), environ) != 0) {
        ADD_FAILURE() << "cannot start " << VANTREL_CLI_PATH;
        return 0;
    }
    return pid;
}

TToolResult CliTool::Finish(pid_t pid) const
{
    TToolResult result;
    result.Status = WaitFor(pid);
    result.Out = ReadWholeFile(streams_ / "out");
    result.Err = ReadWholeFile(streams_ / "err");
    return result;
}

std::string CliTool::InWork(const std::string& text) const
{
    const std::string prefix = work_.string() + "/";
    std::string expanded;
    for (const char c : text)
        expanded += c == '@' ? prefix : std::string(1, c);
    return expanded;
}

std::string CliTool::WriteWorkFile(const std::string& name, const std::string& content) const
{
    const std::filesystem::path path = work_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

std::set<std::string> CliTool::WorkFiles() const
{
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

} // namespace vantrel::testing_support
