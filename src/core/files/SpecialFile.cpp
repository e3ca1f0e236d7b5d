/*
 * Turns a file's mode into a reason naming its kind, by testing the type bits alone.
 */
#include "files/SpecialFile.h"

#include <sys/stat.h>

namespace vantrel {

namespace {

TReasonKind KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return TReasonKind::Folder;
    if (S_ISFIFO(mode))
        return TReasonKind::NamedPipe;
    if (S_ISCHR(mode))
        return TReasonKind::CharacterDevice;
    if (S_ISBLK(mode))
        return TReasonKind::BlockDevice;
    if (S_ISSOCK(mode))
        return TReasonKind::Socket;
    // A regular file's mode would end here too, so S_ISREG has to be ruled out beforehand.
    return TReasonKind::OtherFile;
}

} // namespace

TReason NotRegular(mode_t mode)
{
    return {KindOf(mode), {}};
}

} // namespace vantrel
