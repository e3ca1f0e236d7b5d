/*
 * Turns short texts into the entries of a scratch folder and reads a folder back into such texts,
 * so that tests can compare folders as maps. SetUp sets the umask and makes the folder, Lay fills
 * it, EntriesOf walks it and calls Describe on each entry, and TearDown removes it and restores
 * the umask. RunAsNobody forks a child that gives up root, and brings the work's message back
 * through a pipe.
 */
#include "WriteFolder.h"

#include <fstream>
#include <iomanip>
#include <sstream>
#include <utility>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {

namespace fs = std::filesystem;

namespace {

constexpr mode_t TestUmask = 022;

// The mask keeps the set-id and sticky bits beside the permissions but drops the file type:
// 0100644 becomes "0644".
std::string ModeText(mode_t mode)
{
    std::ostringstream text;
    text << std::oct << std::setw(4) << std::setfill('0') << (mode & 07777);
    return text.str();
}

// A file that cannot be opened reads as empty text, just like an empty one.
std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The status must come from lstat; with stat a link would be described as its target.
std::string KindAndContent(const fs::path& path, const struct stat& status)
{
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

mode_t ModeOf(const std::string& octal)
{
    return static_cast<mode_t>(std::stoul(octal, nullptr, 8));
}

dev_t DeviceNumber(const std::string& majorMinor)
{
    const std::size_t comma = majorMinor.find(',');
    return makedev(static_cast<unsigned>(std::stoul(majorMinor.substr(0, comma))),
        static_cast<unsigned>(std::stoul(majorMinor.substr(comma + 1))));
}

// Reading ends when every write end of the pipe is closed, or on an error.
std::string ReadToEnd(int fd)
{
    std::string text;
    char buffer[256];
    for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    return text;
}

} // namespace

std::string Describe(const fs::path& path)
{
    struct stat status;
    if (lstat(path.c_str(), &status) != 0)
        return "missing";
    const std::string text = KindAndContent(path, status);
    // A link is described without its owner, whoever that is.
    if (S_ISLNK(status.st_mode) || status.st_uid == geteuid())
        return text;
    return text + ", owner " + std::to_string(status.st_uid);
}

// The map sorts by path, so the order in which the walk meets entries does not matter. Links to
// folders are listed but not entered.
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

std::optional<std::string> RunAsNobody(const std::function<std::optional<std::string>()>& work, bool& cannotDropRoot)
{
    int ends[2];
    if (pipe(ends) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // The user goes last: once it is given up, the process may no longer change its groups.
        // Status 2 is kept for a failure here.
        if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
            _exit(2);
        const auto error = work();
        const std::string message = error.value_or("");
        const bool sent = write(ends[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
        // The status tells an error with an empty message from no error. _exit skips the exit
        // handlers and stream buffers copied from the parent.
        _exit(sent && error ? 1 : 0);
    }
    // While the parent held this end open, ReadToEnd would never see the end of the pipe.
    close(ends[1]);
    // Read before waiting: a child whose message overfills the pipe blocks until someone reads,
    // and waitpid would then never return.
    const std::string message = ReadToEnd(ends[0]);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    cannotDropRoot = WIFEXITED(status) && WEXITSTATUS(status) == 2;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return std::nullopt;
    return message;
}

void TWriteFolder::SetUp()
{
    previousUmask_ = umask(TestUmask);
    // mkdtemp writes the chosen name over the X's, so it needs a buffer of its own, which then
    // holds the path.
    std::string pattern = (fs::temp_directory_path() / "vantrel-file-writer-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // mkdtemp makes the folder with mode 0700; this opens it to 0755.
    fs::permissions(folder_,
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
            | fs::perms::others_exec);
}

void TWriteFolder::TearDown()
{
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
        // Each folder gets its owner's rights back before the walk enters it, so one laid with
        // mode 0000 can still be emptied. symlink_status keeps a link's target from being changed.
        if (fs::is_directory(entry.symlink_status()))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    umask(previousUmask_);
}

bool TWriteFolder::Lay(const TEntries& entries) const
{
    // Folder modes wait until the end, since a read-only folder would refuse its own entries to
    // anyone but root. Map order puts "a" before "a/b", so a folder is made before what it holds.
    std::vector<std::pair<fs::path, mode_t>> folderModes;
    for (const auto& [name, what] : entries) {
        const fs::path path = folder_ / name;
        std::istringstream words(what);
        std::string kind, detail, rest;
        // "file 0644 old text" splits into "file", "0644" and "old text"; in "link -> out.png" the
        // arrow is the detail and the target is the rest.
        words >> kind >> detail;
        std::getline(words >> std::ws, rest);
        if (kind == "file") {
            // The unnamed stream closes at the end of this statement, before the mode is set, so a
            // mode without write permission does no harm.
            std::ofstream(path, std::ios::binary) << rest;
            chmod(path.c_str(), ModeOf(detail));
        } else if (kind == "folder") {
            fs::create_directory(path);
            folderModes.emplace_back(path, ModeOf(detail));
        } else if (kind == "link") {
            fs::create_symlink(rest, path);
        } else if (kind == "pipe") {
            mkfifo(path.c_str(), 0666);
        } else if (kind == "device" && mknod(path.c_str(), S_IFCHR | 0666, DeviceNumber(detail)) != 0) {
            return false;
        }
    }
    for (const auto& [path, mode] : folderModes)
        chmod(path.c_str(), mode);
    return true;
}

} // namespace vantrel
