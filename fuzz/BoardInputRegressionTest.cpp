/*
 * Makes one test of each input file in the corpus and regressions directories and feeds its bytes
 * to RunBoardInput. That function reports a broken check by throwing, so a test passes when
 * nothing is thrown.
 */
#include "FuzzOneBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const fs::path& directory)
{
    std::vector<fs::path> files;
    // A directory that does not exist gives an empty list, where the iterator would throw.
    if (!fs::is_directory(directory))
        return files;
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
            files.push_back(entry.path());
    // The directory iterator promises no order; sorting keeps the order of the tests stable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string FileBytes(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::string TestName(const testing::TestParamInfo<fs::path>& info)
{
    // GoogleTest takes only letters, digits and underscores in these names, so "loop-1.txt"
    // becomes "loop_1_txt". Two files of one directory must still differ after that.
    std::string name = info.param.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

class BoardInputFile : public testing::TestWithParam<fs::path> {};

TEST_P(BoardInputFile, PassesEveryCheck)
{
    ASSERT_TRUE(fs::is_regular_file(GetParam()));
    const std::string bytes = FileBytes(GetParam());
    EXPECT_NO_THROW(RunBoardInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(Corpus, BoardInputFile, testing::ValuesIn(FilesIn(VANTREL_FUZZ_CORPUS_DIR)), TestName);
INSTANTIATE_TEST_SUITE_P(
    Regressions, BoardInputFile, testing::ValuesIn(FilesIn(VANTREL_FUZZ_REGRESSIONS_DIR)), TestName);

} // namespace
} // namespace vantrel
