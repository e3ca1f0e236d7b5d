#pragma once

#include "formats/Reason.h"

#include <string>

#include <sys/types.h>

namespace vantrel {

// What reading or writing does with a path that names something other than
// a regular file or a folder: a named pipe, a device, a socket. The tool
// reads and writes such files where they are; the window refuses them,
// since opening a pipe waits until another program opens its other end.
enum class TSpecialFiles {
    Used,
    Refused,
};

// Why a file of this mode is no regular file: "a named pipe, not a regular
// file" and the like.
TReason NotRegular(mode_t mode);

} // namespace vantrel
