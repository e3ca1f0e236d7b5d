#include "files/FileAttributes.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include <sys/xattr.h>
#include <unistd.h>

namespace vantrel {

namespace {

using TBytes = std::vector<char>;

// Asks for the size first, then fetches; the value may grow in between.
template <typename TFetch>
std::optional<TBytes> Fetch(const TFetch& fetch)
{
    while (true) {
        const ssize_t size = fetch(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        TBytes bytes(static_cast<std::size_t>(size));
        const ssize_t count = fetch(bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.resize(static_cast<std::size_t>(count));
            return bytes;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// The names of the file's extended attributes; none on a file system
// without them.
std::optional<std::vector<std::string>> AttributeNames(int fd)
{
    const auto list = Fetch([fd](char* buffer, std::size_t size) { return flistxattr(fd, buffer, size); });
    if (!list)
        return errno == ENOTSUP ? std::optional(std::vector<std::string>()) : std::nullopt;
    std::vector<std::string> names;
    for (auto start = list->begin(); start != list->end();) {
        const auto end = std::find(start, list->end(), '\0');
        names.emplace_back(start, end);
        start = end == list->end() ? end : end + 1;
    }
    return names;
}

std::optional<TBytes> AttributeValue(int fd, const std::string& name)
{
    return Fetch([fd, &name](char* buffer, std::size_t size) { return fgetxattr(fd, name.c_str(), buffer, size); });
}

bool CopyAttribute(int oldFile, int newFile, const std::string& name)
{
    const auto value = AttributeValue(oldFile, name);
    if (!value)
        return false;
    // One the new file has already (a security label) is left alone: the
    // process may lack the right to set it.
    if (AttributeValue(newFile, name) == value)
        return true;
    return fsetxattr(newFile, name.c_str(), value->data(), value->size(), 0) == 0;
}

bool CopyAttributes(int oldFile, int newFile)
{
    const auto oldNames = AttributeNames(oldFile);
    const auto newNames = AttributeNames(newFile);
    if (!oldNames || !newNames)
        return false;
    for (const std::string& name : *newNames) {
        const bool extra = std::find(oldNames->begin(), oldNames->end(), name) == oldNames->end();
        if (extra && fremovexattr(newFile, name.c_str()) != 0)
            return false;
    }
    return std::all_of(oldNames->begin(), oldNames->end(),
        [oldFile, newFile](const std::string& name) { return CopyAttribute(oldFile, newFile, name); });
}

// A process that may not give the file away may still give it the old
// group (one it belongs to).
void KeepOwner(int fd, const struct stat& old)
{
    if (fchown(fd, old.st_uid, old.st_gid) != 0)
        fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

constexpr mode_t PermissionBits = 07777;

bool Matches(int fd, const struct stat& old)
{
    struct stat now;
    return fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid
        && (now.st_mode & PermissionBits) == (old.st_mode & PermissionBits);
}

} // namespace

bool TakeAttributes(int oldFile, const struct stat& old, int newFile)
{
    // Changing the owner clears the set-user-ID bit and file capabilities,
    // so it comes first; the mode comes last, as setting an access control
    // list rewrites the group bits.
    KeepOwner(newFile, old);
    return CopyAttributes(oldFile, newFile) && fchmod(newFile, old.st_mode & PermissionBits) == 0
        && Matches(newFile, old);
}

} // namespace vantrel
