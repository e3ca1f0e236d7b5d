#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <sys/types.h>

namespace vantrel {

// What stands in a folder, by path relative to it, in words:
// "file MODE CONTENT", "link -> TARGET", "folder MODE", "device MAJOR,MINOR",
// "pipe". A file or folder of another owner than the test's says so at the
// end: "file 0666 old, owner 65534".
using TEntries = std::map<std::string, std::string>;

inline constexpr uid_t Nobody = 65534;

std::string Describe(const std::filesystem::path& path);
TEntries EntriesOf(const std::filesystem::path& folder);

bool IsRoot();

// Runs the work in a child process that has given up root for user and
// group Nobody, so that permissions apply to it as they do to anyone else.
// Gives the work's message, or sets cannotDropRoot.
std::optional<std::string> RunAsNobody(const std::function<std::optional<std::string>()>& work, bool& cannotDropRoot);

// A fresh folder for each test, open to others so that a process that gave
// up root can reach it; the umask is 022 meanwhile.
class TWriteFolder : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string InFolder(const std::string& name) const { return (folder_ / name).string(); }
    // Makes what the entries describe (a folder's mode once it is filled).
    // Gives false when a device cannot be made (mknod needs root).
    bool Lay(const TEntries& entries) const;
    TEntries Entries() const { return EntriesOf(folder_); }

    std::filesystem::path folder_;

private:
    mode_t previousUmask_ = 0;
};

} // namespace vantrel
