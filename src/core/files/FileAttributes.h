#pragma once

#include <sys/stat.h>

namespace vantrel {

// Gives a new file what decides who may use the old one: its owner and
// group, its permission bits, and its extended attributes, the POSIX access
// control list among them (attributes the new file got from its folder and
// the old one lacks are removed). Gives false when the new file could not
// be made to match in every one of these; it is then to be thrown away.
// old: the old file's status, taken from oldFile. A process sees only the
// attributes it may read: trusted.* only with CAP_SYS_ADMIN.
bool TakeAttributes(int oldFile, const struct stat& old, int newFile);

} // namespace vantrel
