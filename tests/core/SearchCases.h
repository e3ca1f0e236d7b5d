#pragma once

#include "Places.h"

#include <string>
#include <vector>

namespace vantrel::testing_support {

inline constexpr const char* DefaultWalls = "10-30:30";
inline constexpr int Unchecked = -1;

// One board of the search table and what the search must leave on it.
struct TSearchCase {
    const char* Name;
    TPlace Start;
    TPlace Goal;
    std::string Walls;
    std::string Lime;
    bool Found;
    int GoalG;
    int Closed = Unchecked;
    int Open = Unchecked;
};

// Boards on 33 rows and 54 columns with their exact outcomes.
const std::vector<TSearchCase>& SearchCases();

} // namespace vantrel::testing_support
