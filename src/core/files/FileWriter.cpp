#include "files/FileWriter.h"

#include "files/FileAttributes.h"
#include "files/FileDescriptor.h"
#include "files/FileOverwrite.h"
#include "files/TemporaryFile.h"

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

// As many links as the system itself follows in one path.
constexpr int MaxLinkHops = 40;

TReason SystemError(TReasonKind kind, int error = errno)
{
    return {kind, {}, error};
}

TReason InFolder(TReasonKind kind, const std::string& folder, int error = errno)
{
    return {kind, {folder}, error};
}

// A content writer's message, in its own words.
std::optional<TReason> Unworded(std::optional<std::string> message)
{
    return message ? std::optional<TReason>({TReasonKind::Unworded, {*message}}) : std::nullopt;
}

// Bytes written to a file at a time: a content writer's many small pieces
// are gathered, a whole file is copied in pieces this large.
constexpr std::size_t WriteChunkBytes = 64 * 1024;

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Copies the whole file `from` (read from its start, whatever its offset)
// to the end of `to`. Gives false with errno set.
bool CopyAll(int from, int to)
{
    std::string chunk(WriteChunkBytes, '\0');
    for (off_t offset = 0;;) {
        const ssize_t count = pread(from, chunk.data(), chunk.size(), offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count == 0;
        if (!WriteAll(to, std::string_view(chunk.data(), static_cast<std::size_t>(count))))
            return false;
        offset += count;
    }
}

// The content, made once by the content writer: streamed into the
// temporary file where the file is replaced, or made whole in memory first
// where it is written in place. Either way a content writer that fails
// has changed no file.
class TContent {
public:
    explicit TContent(const TContentWriter& writeContent)
        : writeContent_(writeContent)
    {
    }

    // Gives the content writer's message, or the file's when writing it into
    // the temporary file in `folder` failed.
    std::optional<TReason> StreamInto(int fd, const std::string& folder)
    {
        std::string pending;
        int writeError = 0;
        const auto written = [fd, &pending, &writeError] {
            if (WriteAll(fd, pending)) {
                pending.clear();
                return true;
            }
            writeError = errno;
            return false;
        };
        auto error = writeContent_([&pending, &written](std::string_view bytes) {
            pending.append(bytes);
            return pending.size() < WriteChunkBytes || written();
        });
        if (!error && writeError == 0)
            written();
        if (writeError != 0)
            return InFolder(TReasonKind::TemporaryNotWritten, folder, writeError);
        return Unworded(error);
    }

    // Makes the content whole in memory, once. Gives the content writer's
    // message on error.
    std::optional<TReason> MakeWhole()
    {
        if (made_)
            return std::nullopt;
        made_ = true;
        return Unworded(writeContent_([this](std::string_view bytes) {
            whole_.append(bytes);
            return true;
        }));
    }
    const std::string& Whole() const { return whole_; }

private:
    const TContentWriter& writeContent_;
    bool made_ = false;
    std::string whole_;
};

std::optional<TReason> WriteInPlace(const std::string& path, int extraFlags, TContent& content)
{
    if (auto error = content.MakeWhole())
        return error;
    TFileDescriptor file(open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | extraFlags));
    if (!file.IsOpen())
        return SystemError(TReasonKind::CannotOpen);
    if (!WriteAll(file.Get(), content.Whole()) || !file.Close())
        return SystemError(TReasonKind::CannotWrite);
    return std::nullopt;
}

// The careful editor's way when the file cannot be replaced: it keeps its
// inode, and with it everything that decides who may use it. The content
// comes whole from the temporary file that could not take the name
// (`whole`), or, without one, from memory.
std::optional<TReason> WriteOver(TFileDescriptor file, TContent& content, int whole)
{
    if (whole < 0) {
        if (auto error = content.MakeWhole())
            return error;
    }
    struct stat wholeStatus;
    if (whole >= 0 && fstat(whole, &wholeStatus) != 0)
        return SystemError(TReasonKind::CannotWrite);
    const off_t size = whole >= 0 ? wholeStatus.st_size : static_cast<off_t>(content.Whole().size());
    const auto writeAll
        = [&] { return whole >= 0 ? CopyAll(whole, file.Get()) : WriteAll(file.Get(), content.Whole()); };
    if (auto error = Overwrite(file.Get(), size, writeAll))
        return error;
    if (!file.Close())
        return SystemError(TReasonKind::CannotWrite);
    return std::nullopt;
}

// Where the symbolic link at the path leads; a relative link leads on from
// its own folder. Gives none with errno set when the path is no link or
// cannot be read.
std::optional<std::string> LinkTarget(const std::string& path)
{
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(path, error).string();
    if (error) {
        errno = error.value();
        return std::nullopt;
    }
    const bool relative = !target.starts_with('/');
    return relative ? path.substr(0, path.rfind('/') + 1) + target : target;
}

// The name at the end of the chain of symbolic links that starts at the
// path; it need not exist. Gives none with errno set on failure.
std::optional<std::string> FinalName(std::string path)
{
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0)
            return errno == ENOENT ? std::optional(path) : std::nullopt;
        if (!S_ISLNK(status.st_mode))
            return path;
        const auto target = LinkTarget(path);
        if (!target)
            return std::nullopt;
        path = *target;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool IsSameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool IsSameFile(const std::string& path, const struct stat& file)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && IsSameFile(status, file);
}

// Where a file is: its folder and its name in it.
struct TFileLocation {
    std::string Folder;
    std::string Name;
};

TFileLocation LocationOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool IsOwnDescriptorFolder(const std::string& folder)
{
    std::error_code error;
    const std::filesystem::path own = std::filesystem::canonical("/proc/self/fd", error);
    return !error && std::filesystem::canonical(folder, error) == own && !error;
}

// The descriptor of this process that the path leads to through its
// /proc/self/fd, as /dev/stdout and /dev/fd/N do; -1 when it leads to none.
int OwnDescriptor(std::string path)
{
    constexpr std::size_t MaxDescriptorDigits = 9;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        const TFileLocation location = LocationOf(path);
        const bool number = !location.Name.empty() && location.Name.size() <= MaxDescriptorDigits
            && location.Name.find_first_not_of("0123456789") == std::string::npos;
        if (number && IsOwnDescriptorFolder(location.Folder))
            return std::stoi(location.Name);
        const auto target = LinkTarget(path);
        if (!target)
            return -1;
        path = *target;
    }
    return -1;
}

// Written where the descriptor stands: at its offset, or at the end when it
// appends, as the process's own writes to it go.
std::optional<TReason> WriteToDescriptor(int fd, TContent& content)
{
    if (auto error = content.MakeWhole())
        return error;
    if (!WriteAll(fd, content.Whole()))
        return SystemError(TReasonKind::CannotWrite);
    return std::nullopt;
}

// The umask can only be read by setting it. For that moment a file made by
// another thread would escape it; the programs make files on one thread.
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The name is in the folder once the folder's entry is on the disk too.
// Best effort: the file is in place already.
void SyncFolder(const std::string& folder)
{
    const TFileDescriptor entries(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (entries.IsOpen())
        fsync(entries.Get());
}

// The regular file that stands at the name, open for writing, as a shell's
// redirection would open it; it is neither truncated nor waited for.
struct TOldFile {
    TFileDescriptor File;
    struct stat Status = {};
};

std::optional<TReason> OpenOldFile(const std::string& path, const struct stat& seen, TOldFile& old)
{
    old.File.Reset(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!old.File.IsOpen())
        return SystemError(TReasonKind::CannotOpenForWriting);
    if (fstat(old.File.Get(), &old.Status) != 0)
        return SystemError(TReasonKind::CannotOpenForWriting);
    if (!S_ISREG(old.Status.st_mode) || !IsSameFile(old.Status, seen))
        return TReason{TReasonKind::ChangedWhileOpening, {}};
    return std::nullopt;
}

// A folder that refuses a new name, or the move over a file of another
// owner (a sticky folder), may still leave the file itself writable.
bool FolderRefuses(int error)
{
    return error == EACCES || error == EPERM;
}

// Replaces the file through a temporary file beside it, or, where that
// cannot keep who may use the old one, writes the old one in place.
std::optional<TReason> Replace(const TFileLocation& location, TOldFile* old, TContent& content)
{
    const TFileDescriptor folder(open(location.Folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen())
        return SystemError(TReasonKind::CannotCreate);
    TTemporaryFile temporary(folder.Get(), location.Name);
    TFileDescriptor file(temporary.Create(old ? 0600 : 0666));
    if (!file.IsOpen()) {
        if (old && FolderRefuses(errno))
            return WriteOver(std::move(old->File), content, -1);
        return InFolder(TReasonKind::TemporaryNotCreated, location.Folder);
    }
    if (auto error = content.StreamInto(file.Get(), location.Folder))
        return error;
    // Read back should the temporary file not take the name after all.
    const TFileDescriptor whole(old ? fcntl(file.Get(), F_DUPFD_CLOEXEC, 0) : -1);
    if (old && !whole.IsOpen())
        return InFolder(TReasonKind::TemporaryNotWritten, location.Folder);
    if (old && !TakeAttributes(old->File.Get(), old->Status, file.Get()))
        return WriteOver(std::move(old->File), content, whole.Get());
    if (!old && !temporary.Unnamed() && fchmod(file.Get(), NewFileMode()) != 0)
        return InFolder(TReasonKind::TemporaryModeNotSet, location.Folder);
    if (fsync(file.Get()) != 0 || !file.Close())
        return InFolder(TReasonKind::TemporaryNotWritten, location.Folder);
    if (!temporary.MoveIntoPlace()) {
        if (old && FolderRefuses(errno))
            return WriteOver(std::move(old->File), content, whole.Get());
        return InFolder(TReasonKind::TemporaryNotMoved, location.Folder);
    }
    SyncFolder(location.Folder);
    return std::nullopt;
}

// seen: the regular file at the path as stat saw it, or none.
std::optional<TReason> ReplaceFile(const std::string& path, const struct stat* seen, TContent& content)
{
    const TFileLocation location = LocationOf(path);
    if (location.Name.empty() || location.Name == "." || location.Name == "..")
        return SystemError(TReasonKind::CannotWrite, EISDIR);
    TOldFile old;
    if (seen) {
        if (auto error = OpenOldFile(path, *seen, old))
            return error;
    }
    return Replace(location, seen ? &old : nullptr, content);
}

std::optional<TReason> WriteContent(const std::string& path, TContent& content, TSpecialFiles special)
{
    struct stat target;
    const bool exists = stat(path.c_str(), &target) == 0;
    if (!exists && errno != ENOENT)
        return SystemError(TReasonKind::CannotWrite);
    if (exists && S_ISDIR(target.st_mode))
        return SystemError(TReasonKind::CannotWrite, EISDIR);
    if (exists && !S_ISREG(target.st_mode) && special == TSpecialFiles::Refused)
        return NotRegular(target.st_mode);
    // Replacing the file a descriptor of the process writes to would lose
    // what stood before (an appending >>) and what the process writes to it
    // afterwards.
    if (const int fd = exists ? OwnDescriptor(path) : -1; fd >= 0)
        return WriteToDescriptor(fd, content);
    if (exists && !S_ISREG(target.st_mode))
        return WriteInPlace(path, 0, content);
    const auto finalName = FinalName(path);
    if (!finalName)
        return SystemError(TReasonKind::CannotWrite);
    // A link of /proc (such as /dev/stdout) may lead to a file that has no
    // name, or whose name is another; such a file is written where it is.
    if (exists && !IsSameFile(*finalName, target))
        return WriteInPlace(path, O_TRUNC, content);
    return ReplaceFile(*finalName, exists ? &target : nullptr, content);
}

} // namespace

std::optional<TReason> WriteFileSafely(
    const std::string& path, const TContentWriter& writeContent, TSpecialFiles special)
{
    TContent content(writeContent);
    return WriteContent(path, content, special);
}

} // namespace vantrel
