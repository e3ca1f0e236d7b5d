/*
 * Writes a file under a temporary name beside its target, then renames it over the target, which
 * so changes in one step. Open comes first, then the writing to the stream, then Commit; without a
 * completed Commit the destructor tries to remove the temporary file.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace vantrel {

namespace {

constexpr int NameAttempts = 100;

std::string SystemError(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

TAtomicFile::TAtomicFile(std::string path)
    : path_(std::move(path))
{
}

TAtomicFile::~TAtomicFile()
{
    stream_.reset();
    if (!temporaryPath_.empty())
        unlink(temporaryPath_.c_str());
}

// O_EXCL with a fresh name rather than mkstemp: the file gets the usual
// permissions under the umask, not mkstemp's owner-only ones.
std::optional<std::string> TAtomicFile::Open()
{
    const std::string stem = path_ + ".tmp-" + std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::string candidate = stem + std::to_string(attempt);
        const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return SystemError("cannot create");
        // Noted before fdopen, so that the destructor removes the file if that fails.
        temporaryPath_ = candidate;
        stream_.reset(fdopen(fd, "wb"));
        if (!stream_) {
            // Taken before close, which may change errno.
            const std::string error = SystemError("cannot write");
            close(fd);
            return error;
        }
        return std::nullopt;
    }
    return "cannot create: no free temporary name";
}

std::optional<std::string> TAtomicFile::Commit()
{
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (std::fflush(stream_.get()) != 0 || fsync(fileno(stream_.get())) != 0)
        return SystemError("cannot write");
    // fclose ends the stream even when it fails, so ownership is given up first and the destructor
    // does not close it again.
    if (std::fclose(stream_.release()) != 0)
        return SystemError("cannot write");
    if (std::rename(temporaryPath_.c_str(), path_.c_str()) != 0)
        return SystemError("cannot rename the temporary file into place");
    temporaryPath_.clear();
    return std::nullopt;
}

} // namespace vantrel
