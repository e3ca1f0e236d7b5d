#pragma once

#include "Places.h"

#include <string>
#include <vector>

namespace vantrel::testing_support {

inline constexpr const char* DefaultWalls = "10-30:30";
// The lime cells the search leaves on the default board.
inline constexpr const char* DefaultPath
    = "9:29-31 10:27-28,32 11:24-26,33 12:22-23,34 13:20-21,35 14:17-19,36 15:16,37 "
      "16:13-15,38 17:11-12,39 18:10,40 19:9,41 20:6-8,42-49";
inline constexpr int Unchecked = -1;

// One board of the search table and what the search must leave on it.
struct TSearchCase {
    const char* Name;
    TCellPlace Start;
    TCellPlace Goal;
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
