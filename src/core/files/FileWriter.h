#pragma once

#include "files/SpecialFile.h"
#include "formats/ByteSink.h"

#include <functional>
#include <optional>
#include <string>

namespace vantrel {

// Writes the whole content into the sink. Gives the message on error.
using TContentWriter = std::function<std::optional<std::string>(const TByteSink& sink)>;

// Writes a file and changes nothing but the file meant. The content is made
// whole before any file is changed, streamed into the temporary file where
// the file is replaced and in memory where it is written in place: a
// content writer that fails leaves every file as it was. By what stands at
// the path:
// - nothing: the content goes to a temporary file beside it (see
//   TTemporaryFile), flushed to the disk and moved to the name; it gets
//   0666 less the umask, as a plain open would give it.
// - a regular file: refused unless the process may open it for writing.
//   The temporary file takes the old one's owner, group, mode, access
//   control list and other extended attributes before it replaces it, so
//   the name holds the old file whole or the new one whole. Where one of
//   these cannot be kept, or the folder refuses a new file or the move,
//   the old file is written over in place instead: who may use it stays
//   as it was. The new content's disk space is reserved first, so a full
//   disk leaves the old file whole; a failure later, halfway through the
//   writing, leaves it part new.
// - a symbolic link: the file it leads to, by the same rules; the link
//   stays. A link that leads nowhere makes its target.
// - one of the process's own descriptors, named through /proc/self/fd
//   (/dev/stdout, /dev/fd/N): written where the descriptor stands, at its
//   end when it appends, never replaced.
// - anything else that exists (a named pipe, a device): opened and written
//   in place, never replaced or removed; or refused, when asked.
// - a folder, or a name in a folder that does not exist: an error.
// Gives the reason on error; a content writer's message is its English
// text (TReasonKind::Unworded).
std::optional<TReason> WriteFileSafely(
    const std::string& path, const TContentWriter& writeContent, TSpecialFiles special = TSpecialFiles::Used);

} // namespace vantrel
