#include "FileWriter.h"

#include "FileDescriptor.h"
#include "TemporaryFile.h"

#include <cerrno>
#include <cstring>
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
constexpr std::size_t SinkBufferBytes = 64 * 1024;

std::string SystemError(const char* what, int error = errno)
{
    return std::string(what) + ": " + std::strerror(error);
}

// Gathers small writes (libpng writes a chunk's length, type, data and CRC
// one by one) and remembers the first error.
class TDescriptorSink {
public:
    explicit TDescriptorSink(int fd)
        : fd_(fd)
    {
    }

    bool Write(std::string_view bytes)
    {
        if (error_ != 0)
            return false;
        if (buffer_.size() + bytes.size() > SinkBufferBytes && !Flush())
            return false;
        if (bytes.size() >= SinkBufferBytes)
            return WriteAll(bytes);
        buffer_.append(bytes);
        return true;
    }

    bool Flush()
    {
        const bool written = WriteAll(buffer_);
        buffer_.clear();
        return written;
    }

    int Error() const { return error_; }

private:
    bool WriteAll(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t count = write(fd_, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                error_ = errno;
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

    int fd_;
    int error_ = 0;
    std::string buffer_;
};

// Writes the whole content to the descriptor; a write error comes before
// the content writer's own message.
std::optional<std::string> WriteContent(int fd, const TContentWriter& writeContent)
{
    TDescriptorSink sink(fd);
    auto error = writeContent([&sink](std::string_view bytes) { return sink.Write(bytes); });
    if (!error)
        sink.Flush();
    if (sink.Error() != 0)
        return SystemError("cannot write", sink.Error());
    return error;
}

std::optional<std::string> WriteInPlace(const std::string& path, int extraFlags, const TContentWriter& writeContent)
{
    TFileDescriptor file(open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | extraFlags));
    if (!file.IsOpen())
        return SystemError("cannot open");
    if (auto error = WriteContent(file.Get(), writeContent))
        return error;
    if (!file.Close())
        return SystemError("cannot write");
    return std::nullopt;
}

// The name at the end of the chain of symbolic links that starts at the
// path; it need not exist. A relative link leads on from its own folder.
// Gives none with errno set on failure.
std::optional<std::string> FinalName(std::string path)
{
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0)
            return errno == ENOENT ? std::optional(path) : std::nullopt;
        if (!S_ISLNK(status.st_mode))
            return path;
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(path, error).string();
        if (error) {
            errno = error.value();
            return std::nullopt;
        }
        const bool relative = !target.starts_with('/');
        path = relative ? path.substr(0, path.rfind('/') + 1) + target : target;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool IsSameFile(const std::string& path, const struct stat& file)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && status.st_dev == file.st_dev && status.st_ino == file.st_ino;
}

struct TPlace {
    std::string Folder;
    std::string Name;
};

TPlace PlaceOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The umask can only be read by setting it. For that moment a file made by
// another thread would escape it; the programs make files on one thread.
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// A process that may not give the file away may still give it the old
// group (one it belongs to). Gives false when the file stays the process's
// own.
bool KeepOwner(int fd, const struct stat& old)
{
    return fchown(fd, old.st_uid, old.st_gid) == 0 || fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// The name is in the folder once the folder's entry is on the disk too.
// Best effort: the file is in place already.
void SyncFolder(const std::string& folder)
{
    const TFileDescriptor entries(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (entries.IsOpen())
        fsync(entries.Get());
}

// old: the regular file the path holds now, if any.
std::optional<std::string> ReplaceFile(
    const std::string& path, const std::optional<struct stat>& old, const TContentWriter& writeContent)
{
    const TPlace place = PlaceOf(path);
    if (place.Name.empty() || place.Name == "." || place.Name == "..")
        return SystemError("cannot write", EISDIR);
    const TFileDescriptor folder(open(place.Folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen())
        return SystemError("cannot create");
    TTemporaryFile temporary(folder.Get(), place.Name);
    TFileDescriptor file(temporary.Create());
    if (!file.IsOpen())
        return SystemError("cannot create");
    if (auto error = WriteContent(file.Get(), writeContent))
        return error;
    // Owner and group before the mode: changing them clears the set-user-ID
    // and set-group-ID bits.
    if (old)
        KeepOwner(file.Get(), *old);
    if (fchmod(file.Get(), old ? old->st_mode & 07777 : NewFileMode()) != 0)
        return SystemError("cannot set the permissions");
    if (fsync(file.Get()) != 0 || !file.Close())
        return SystemError("cannot write");
    if (!temporary.MoveIntoPlace())
        return SystemError("cannot rename the temporary file into place");
    SyncFolder(place.Folder);
    return std::nullopt;
}

} // namespace

std::optional<std::string> WriteFileSafely(const std::string& path, const TContentWriter& writeContent)
{
    struct stat target;
    const bool exists = stat(path.c_str(), &target) == 0;
    if (!exists && errno != ENOENT)
        return SystemError("cannot write");
    if (exists && S_ISDIR(target.st_mode))
        return SystemError("cannot write", EISDIR);
    if (exists && !S_ISREG(target.st_mode))
        return WriteInPlace(path, 0, writeContent);
    const auto finalName = FinalName(path);
    if (!finalName)
        return SystemError("cannot write");
    // A link of /proc (such as /dev/stdout) may lead to a file that has no
    // name, or whose name is another; such a file is written where it is.
    if (exists && !IsSameFile(*finalName, target))
        return WriteInPlace(path, O_TRUNC, writeContent);
    return ReplaceFile(*finalName, exists ? std::optional(target) : std::nullopt, writeContent);
}

} // namespace vantrel
