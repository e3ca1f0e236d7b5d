#pragma once

#include "ByteSink.h"

#include <functional>
#include <optional>
#include <string>

namespace vantrel {

// Writes the whole content into the sink. Gives the message on error.
using TContentWriter = std::function<std::optional<std::string>(const TByteSink& sink)>;

// Writes a file and changes nothing but the file meant:
// - a name where nothing stands, or a regular file: the content goes to a
//   temporary file beside it (see TTemporaryFile), flushed to the disk and
//   renamed over the name, so the name holds the old file whole or the new
//   one whole. A regular file keeps its permission bits, and its owner and
//   group where the process may set them; a new one gets 0666 less the
//   umask, as a plain open would give it.
// - a symbolic link: the file it leads to, by the same rule; the link stays.
//   A link that leads nowhere makes its target.
// - anything else that exists (a named pipe, a device): opened and written
//   in place, never replaced or removed.
// - a folder, or a name in a folder that does not exist: an error.
// Gives the message on error; the content writer's own message when it
// failed without a write error.
std::optional<std::string> WriteFileSafely(const std::string& path, const TContentWriter& writeContent);

} // namespace vantrel
