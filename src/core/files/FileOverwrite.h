#pragma once

#include "formats/Reason.h"

#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/types.h>

namespace vantrel {

// Reserves the file's bytes from offset to offset + length, as
// posix_fallocate does (which tests replace by a full disk). Gives 0, or
// the error number.
using TSpaceReserver = int (*)(int fd, off_t offset, off_t length);

// Writes new content over a regular file open for writing at its start:
// the disk space of all `size` bytes is reserved first, and where that
// fails the old content stays whole (status of the error). Then `fill`
// writes the content from the start (false with errno set on failure), the
// file is cut to `size` and flushed to the disk.
std::optional<TReason> Overwrite(
    int fd, off_t size, const std::function<bool()>& fill, TSpaceReserver reserve = posix_fallocate);

} // namespace vantrel
