/*
 * Overwrites a file in place and checks that it ends up with the new content or, when there is no
 * room for that, with the old content whole. Each case brings its own space reserver, so a full
 * disk is a function that returns ENOSPC.
 */
#include "files/FileOverwrite.h"

#include "files/FileDescriptor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// Stands in for posix_fallocate, which returns its error number and does not set errno.
int FullDisk(int, off_t, off_t)
{
    return ENOSPC;
}

// As a file system may fail: some of the room taken, the file lengthened.
int FullDiskHalfway(int fd, off_t offset, off_t length)
{
    // The file really has grown when the error comes back, so Overwrite has to cut it to its old
    // length again.
    return ftruncate(fd, offset + length / 2) == 0 ? ENOSPC : errno;
}

struct OverwriteCase {
    const char* Name;
    std::string Old;
    std::string New;
    TSpaceReserver Reserve;
    std::string Error; // empty when the new content is written
};

void PrintTo(const OverwriteCase& c, std::ostream* out)
{
    *out << c.Name;
}

const std::string LongContent(20'480, 'n');

// Empty succeeds even with FullDisk, because no bytes need no room.
const OverwriteCase OverwriteCases[] = {
    {"Shorter", "the old content, longer", "new", posix_fallocate, ""},
    {"Longer", "old", LongContent, posix_fallocate, ""},
    {"Empty", "old", "", FullDisk, ""},
    {"OnAFullDisk", "old", LongContent, FullDisk, "cannot write: No space left on device"},
    {"OnADiskFullHalfway", "old", LongContent, FullDiskHalfway, "cannot write: No space left on device"},
};

class FileOverwrite : public testing::TestWithParam<OverwriteCase> {
protected:
    void SetUp() override
    {
        path_ = fs::temp_directory_path() / ("vantrel-overwrite-" + std::to_string(getpid()));
        std::ofstream(path_, std::ios::binary) << GetParam().Old;
    }
    void TearDown() override { fs::remove(path_); }

    std::string Content() const
    {
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    fs::path path_;
};

// A disk too full for the new content leaves the old one whole.
TEST_P(FileOverwrite, LeavesTheNewContentOrTheOldOneWhole)
{
    const OverwriteCase& c = GetParam();
    // Opened without O_TRUNC: the old content must still be there when the reserver fails.
    const TFileDescriptor file(open(path_.c_str(), O_WRONLY | O_CLOEXEC));
    ASSERT_TRUE(file.IsOpen());
    // A short write counts as a failure too.
    const auto fill
        = [&] { return write(file.Get(), c.New.data(), c.New.size()) == static_cast<ssize_t>(c.New.size()); };
    const auto error = Overwrite(file.Get(), static_cast<off_t>(c.New.size()), fill, c.Reserve);
    EXPECT_EQ(InEnglish(error).value_or(""), c.Error);
    EXPECT_EQ(Content(), c.Error.empty() ? c.New : c.Old);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileOverwrite, testing::ValuesIn(OverwriteCases),
    [](const testing::TestParamInfo<OverwriteCase>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace vantrel
