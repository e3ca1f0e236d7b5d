#include "FileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// What stands in a folder, by path relative to it, in words:
// "file MODE CONTENT", "link -> TARGET", "folder MODE", "device MAJOR,MINOR".
using TEntries = std::map<std::string, std::string>;

constexpr const char* NewContent = "new content";
constexpr uid_t Nobody = 65534;
constexpr mode_t TestUmask = 022;

// NewContent in two pieces.
std::optional<std::string> WriteNewContent(const TByteSink& sink)
{
    if (sink("new ") && sink("content"))
        return std::nullopt;
    return "the sink refused";
}

std::string ModeText(mode_t mode)
{
    std::ostringstream text;
    text << std::oct << std::setw(4) << std::setfill('0') << (mode & 07777);
    return text.str();
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string Describe(const fs::path& path)
{
    struct stat status;
    if (lstat(path.c_str(), &status) != 0)
        return "missing";
    if (S_ISREG(status.st_mode))
        return "file " + ModeText(status.st_mode) + " " + ReadAll(path);
    if (S_ISLNK(status.st_mode))
        return "link -> " + fs::read_symlink(path).string();
    if (S_ISDIR(status.st_mode))
        return "folder " + ModeText(status.st_mode);
    if (S_ISCHR(status.st_mode))
        return "device " + std::to_string(major(status.st_rdev)) + "," + std::to_string(minor(status.st_rdev));
    if (S_ISFIFO(status.st_mode))
        return "pipe";
    return "something else";
}

TEntries EntriesOf(const fs::path& folder)
{
    TEntries entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        entries[entry.path().lexically_relative(folder).string()] = Describe(entry.path());
    return entries;
}

bool IsRoot()
{
    return geteuid() == 0;
}

// A fresh folder for each test, open to others so that a process that gave
// up root can reach it.
class FileWriterTest : public testing::Test {
protected:
    void SetUp() override
    {
        previousUmask_ = umask(TestUmask);
        std::string pattern = (fs::temp_directory_path() / "vantrel-file-writer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }

    void TearDown() override
    {
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            if (fs::is_directory(entry.symlink_status()))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        }
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        umask(previousUmask_);
    }

    std::string InFolder(const std::string& name) const { return (folder_ / name).string(); }

    // Makes what the entries describe. Gives false when a device cannot be
    // made (mknod needs root).
    bool Lay(const TEntries& entries) const
    {
        std::vector<std::pair<fs::path, mode_t>> folderModes;
        for (const auto& [name, what] : entries) {
            const fs::path path = folder_ / name;
            std::istringstream words(what);
            std::string kind, detail, rest;
            words >> kind >> detail;
            std::getline(words >> std::ws, rest);
            if (kind == "file") {
                std::ofstream(path, std::ios::binary) << rest;
                chmod(path.c_str(), ModeOf(detail));
            } else if (kind == "folder") {
                fs::create_directory(path);
                folderModes.emplace_back(path, ModeOf(detail));
            } else if (kind == "link") {
                fs::create_symlink(rest, path);
            } else if (kind == "device" && mknod(path.c_str(), S_IFCHR | 0666, DeviceNumber(detail)) != 0) {
                return false;
            }
        }
        // Once filled: a folder may be read-only.
        for (const auto& [path, mode] : folderModes)
            chmod(path.c_str(), mode);
        return true;
    }

    TEntries Entries() const { return EntriesOf(folder_); }

    fs::path folder_;

private:
    static mode_t ModeOf(const std::string& octal) { return static_cast<mode_t>(std::stoul(octal, nullptr, 8)); }

    static dev_t DeviceNumber(const std::string& majorMinor)
    {
        const std::size_t comma = majorMinor.find(',');
        return makedev(static_cast<unsigned>(std::stoul(majorMinor.substr(0, comma))),
            static_cast<unsigned>(std::stoul(majorMinor.substr(comma + 1))));
    }

    mode_t previousUmask_ = 0;
};

// Writes NewContent in a child process that has given up root, so that the
// folders' permissions apply to it as they do to anyone else. Gives the
// writer's message, or sets cannotDropRoot.
std::optional<std::string> WriteAsNobody(const std::string& path, bool& cannotDropRoot)
{
    int ends[2];
    if (pipe(ends) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
            _exit(2);
        const auto error = WriteFileSafely(path, WriteNewContent);
        const std::string message = error.value_or("");
        const bool sent = write(ends[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
        _exit(sent && error ? 1 : 0);
    }
    close(ends[1]);
    std::string message;
    char buffer[256];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(count));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    cannotDropRoot = WIFEXITED(status) && WEXITSTATUS(status) == 2;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return std::nullopt;
    return message;
}

struct PathKind {
    const char* Name;
    TEntries Before;
    std::string Path; // relative to the folder
    std::string Error; // empty when the write succeeds
    TEntries Changes; // the entries that differ afterwards
    bool WithoutRoot = false; // permissions must stop the write
};

void PrintTo(const PathKind& c, std::ostream* out)
{
    *out << c.Name;
}

class FileWriterPaths : public FileWriterTest, public testing::WithParamInterface<PathKind> {};

// Named pipes are written by vantrel-cli end to end in tests/cli, with a
// reader of their own.
TEST_P(FileWriterPaths, LeaveOnTheDiskWhatTheyShould)
{
    const PathKind& c = GetParam();
    if (!Lay(c.Before))
        GTEST_SKIP() << "making a device node with mknod needs root (or CAP_MKNOD)";
    std::optional<std::string> error;
    if (c.WithoutRoot && IsRoot()) {
        bool cannotDropRoot = false;
        error = WriteAsNobody(InFolder(c.Path), cannotDropRoot);
        if (cannotDropRoot)
            GTEST_SKIP() << "root cannot become user " << Nobody << " here, and a folder's permissions do not stop root";
    } else {
        error = WriteFileSafely(InFolder(c.Path), WriteNewContent);
    }

    EXPECT_EQ(error.value_or(""), c.Error);
    TEntries expected = c.Before;
    for (const auto& [name, what] : c.Changes)
        expected[name] = what;
    EXPECT_EQ(Entries(), expected);
}

const PathKind PathKinds[] = {
    {"NewFile", {}, "out.png", "", {{"out.png", "file 0644 new content"}}},
    {"ExistingFileKeepsItsMode", {{"out.png", "file 0640 old"}}, "out.png", "", {{"out.png", "file 0640 new content"}}},
    {"LinkStaysAndItsTargetIsWritten",
        {{"pics", "folder 0755"}, {"pics/real.png", "file 0600 old"}, {"link.png", "link -> pics/real.png"}}, "link.png",
        "", {{"pics/real.png", "file 0600 new content"}}},
    {"RelativeLinksLeadOnFromTheirOwnFolder",
        {{"sub", "folder 0755"}, {"sub/next", "link -> ../real.png"}, {"first", "link -> sub/next"},
            {"real.png", "file 0644 old"}},
        "first", "", {{"real.png", "file 0644 new content"}}},
    {"DanglingLinkMakesItsTarget", {{"pics", "folder 0755"}, {"link.png", "link -> pics/new.png"}}, "link.png", "",
        {{"pics/new.png", "file 0644 new content"}}},
    {"DanglingLinkIntoAMissingFolder", {{"link.png", "link -> gone/new.png"}}, "link.png",
        "cannot create: No such file or directory", {}},
    {"LinkLoop", {{"a", "link -> b"}, {"b", "link -> a"}}, "a", "cannot write: Too many levels of symbolic links", {}},
    {"DeviceStaysADevice", {{"null", "device 1,3"}}, "null", "", {}},
    {"DeviceWriteErrorIsReported", {{"full", "device 1,7"}}, "full", "cannot write: No space left on device", {}},
    {"LinkToADeviceWritesTheDevice", {{"null", "device 1,3"}, {"out.png", "link -> null"}}, "out.png", "", {}},
    {"Folder", {{"out.png", "folder 0755"}}, "out.png", "cannot write: Is a directory", {}},
    {"MissingFolder", {}, "missing/out.png", "cannot create: No such file or directory", {}},
    {"ReadOnlyFolder", {{"locked", "folder 0555"}, {"locked/out.png", "file 0644 old"}}, "locked/out.png",
        "cannot create: Permission denied", {}, true},
};

INSTANTIATE_TEST_SUITE_P(Kinds, FileWriterPaths, testing::ValuesIn(PathKinds),
    [](const testing::TestParamInfo<PathKind>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(FileWriterTest, ExistingFileKeepsItsOwnerAndGroup)
{
    if (!IsRoot())
        GTEST_SKIP() << "only root can give a file to another owner";
    ASSERT_TRUE(Lay({{"out.png", "file 0640 old"}}));
    ASSERT_EQ(chown(InFolder("out.png").c_str(), Nobody, Nobody), 0);

    ASSERT_EQ(WriteFileSafely(InFolder("out.png"), WriteNewContent), std::nullopt);
    struct stat status;
    ASSERT_EQ(stat(InFolder("out.png").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, Nobody);
    EXPECT_EQ(status.st_gid, Nobody);
    EXPECT_EQ(Entries(), (TEntries{{"out.png", "file 0640 new content"}}));
}

TEST_F(FileWriterTest, FailingContentLeavesTheOldFileWhole)
{
    ASSERT_TRUE(Lay({{"old.png", "file 0644 old"}}));
    const auto failHalfway = [](const TByteSink& sink) -> std::optional<std::string> {
        sink("half of it");
        return "the picture could not be made";
    };
    for (const char* name : {"old.png", "new.png"})
        EXPECT_EQ(WriteFileSafely(InFolder(name), failHalfway).value_or(""), "the picture could not be made");
    EXPECT_EQ(Entries(), (TEntries{{"old.png", "file 0644 old"}}));
}

struct Interrupt {
    int Signal;
    bool Ignored; // the process ignores the signal
};

void PrintTo(const Interrupt& c, std::ostream* out)
{
    *out << sigabbrev_np(c.Signal) << (c.Ignored ? " ignored" : "");
}

class FileWriterInterruptDeathTest : public FileWriterTest, public testing::WithParamInterface<Interrupt> {};

// The signal comes while the temporary file is being written; the child
// leaves with status 3 if it cannot see that file then.
TEST_P(FileWriterInterruptDeathTest, LeavesNoTemporaryFile)
{
    const Interrupt c = GetParam();
    ASSERT_TRUE(Lay({{"out.png", "file 0644 old"}}));
    const auto interrupted = [&](const TByteSink& sink) -> std::optional<std::string> {
        sink("new ");
        if (EntriesOf(folder_).size() != 2)
            _exit(3);
        raise(c.Signal);
        sink("content");
        return std::nullopt;
    };
    const auto writeInterrupted = [&] {
        if (c.Ignored)
            signal(c.Signal, SIG_IGN);
        WriteFileSafely(InFolder("out.png"), interrupted);
        _exit(0);
    };
    if (c.Ignored) {
        EXPECT_EXIT(writeInterrupted(), testing::ExitedWithCode(0), "");
        EXPECT_EQ(Entries(), (TEntries{{"out.png", "file 0644 new content"}}));
    } else {
        EXPECT_EXIT(writeInterrupted(), testing::KilledBySignal(c.Signal), "");
        EXPECT_EQ(Entries(), (TEntries{{"out.png", "file 0644 old"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, FileWriterInterruptDeathTest,
    testing::Values(Interrupt{SIGINT, false}, Interrupt{SIGTERM, false}, Interrupt{SIGHUP, false},
        Interrupt{SIGHUP, true}),
    [](const testing::TestParamInfo<Interrupt>& testInfo) {
        return std::string(sigabbrev_np(testInfo.param.Signal)) + (testInfo.param.Ignored ? "Ignored" : "");
    });

} // namespace
} // namespace vantrel
