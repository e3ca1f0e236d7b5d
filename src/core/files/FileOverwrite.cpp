#include "files/FileOverwrite.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

TReason CannotWrite(int error = errno)
{
    return {TReasonKind::CannotWrite, {}, error};
}

} // namespace

std::optional<TReason> Overwrite(int fd, off_t size, const std::function<bool()>& fill, TSpaceReserver reserve)
{
    struct stat old;
    if (fstat(fd, &old) != 0)
        return CannotWrite();
    // Cutting the file first would free its blocks to whatever fills the
    // disk meanwhile: the content is written over the old one instead.
    if (const int error = size > 0 ? reserve(fd, 0, size) : 0; error != 0) {
        // A reservation that failed partway may have lengthened the file.
        if (ftruncate(fd, old.st_size) != 0)
            return CannotWrite();
        return CannotWrite(error);
    }
    if (!fill() || ftruncate(fd, size) != 0 || fsync(fd) != 0)
        return CannotWrite();
    return std::nullopt;
}

} // namespace vantrel
