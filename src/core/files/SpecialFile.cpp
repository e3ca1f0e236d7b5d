#include "SpecialFile.h"

#include <sys/stat.h>

namespace vantrel {

namespace {

const char* KindName(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "something else";
}

} // namespace

std::string NotRegularReason(mode_t mode)
{
    return std::string(KindName(mode)) + ", not a regular file";
}

} // namespace vantrel
