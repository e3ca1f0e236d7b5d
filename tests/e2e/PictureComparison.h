#pragma once

#include "Picture.h"

#include <filesystem>
#include <string>

namespace vantrel::e2e {

struct TPictureDifference {
    bool SizesDiffer = false;
    long Count = 0;
    int FirstX = -1;
    int FirstY = -1;
    TPixel Actual = 0;
    TPixel Expected = 0;

    bool None() const { return !SizesDiffer && Count == 0; }
};

TPictureDifference Compare(const TPicture& actual, const TPicture& expected);

// One line: how many pixels differ and the first of them, top row first.
std::string Describe(const TPictureDifference& difference);

// Writes <stem>-actual.ppm, <stem>-expected.ppm and <stem>-diff.ppm (the
// differing pixels magenta on a dimmed copy of the expected picture) and
// returns the folder they are in.
std::filesystem::path WriteComparison(const TPicture& actual, const TPicture& expected,
    const std::filesystem::path& folder, const std::string& stem);

} // namespace vantrel::e2e
