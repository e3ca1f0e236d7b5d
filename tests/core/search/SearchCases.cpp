/*
 * Holds the table of boards with their expected search outcomes, shared by the tests that run a
 * whole search and those that go step by step. The table is built on the first call and handed out
 * by reference. Step costs behind the expected scores are 10 straight and 14 diagonal, so
 * DiagonalThenStraight gives 2 * 14 + 3 * 10 = 58.
 */
#include "SearchCases.h"

namespace vantrel::testing_support {

const std::vector<TSearchCase>& SearchCases()
{
    // Places read as rows:columns, and the lime list leaves out start and goal. Rows without the
    // last two numbers keep Unchecked, and the tests skip those counts. When no path exists, the
    // closed count is the number of cells the start can reach: the wall across column 30 leaves 33
    // * 30 = 990, and four walls round the goal leave 33 * 54 - 4 - 1 = 1777. NotTheCheapestPath
    // pins 78 although 72 is possible, so an optimal search would fail it. Names become test names
    // and must stay unique.
    static const std::vector<TSearchCase> cases{
        TSearchCase{"DefaultBoard", {20, 5}, {20, 50}, DefaultWalls, DefaultPath, true, 538, 599, 144},
        TSearchCase{"GoalStraightNextToStart", {20, 5}, {20, 6}, DefaultWalls, "", true, 10, 1},
        TSearchCase{"GoalDiagonallyNextToStart", {20, 5}, {21, 6}, DefaultWalls, "", true, 14, 1},
        TSearchCase{"WallBelowGoalRefusesTheDiagonal", {20, 5}, {21, 6}, "10-30:30 22:6", "20:6", true, 20, 2},
        TSearchCase{"WallRightOfGoalRefusesTheDiagonal", {20, 5}, {21, 6}, "10-30:30 21:7", "20:6", true, 20, 2},
        TSearchCase{"WallBetweenGoesRoundBelow", {20, 5}, {21, 6}, "10-30:30 20:6", "21:5", true, 20, 2},
        TSearchCase{"CornerWallsForceStraightSteps", {5, 5}, {6, 6}, "5:6 6:5", "5-7:4 7:5-6", true, 60, 15},
        TSearchCase{"OpenRow", {20, 5}, {20, 50}, "", "20:6-49", true, 450, 45},
        TSearchCase{"OpenDiagonal", {0, 0}, {10, 10}, "", "1:1 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9", true, 140, 10},
        TSearchCase{"DiagonalThenStraight", {20, 5}, {22, 10}, "", "21:6 22:7-9", true, 58},
        TSearchCase{"CornerToCorner", {0, 0}, {32, 53}, "",
            "1:1 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9 10:10 11:11 12:12 13:13 14:14 15:15 16:16 17:17 18:18 19:19 "
            "20:20 21:21 22:22 23:23 24:24 25:25 26:26 27:27 28:28 29:29 30:30 31:31 32:32-52",
            true, 658},
        TSearchCase{"DefaultWallsToTheCorner", {20, 5}, {32, 53}, DefaultWalls,
            "21:6 22:7 23:8 24:9 25:10 26:11 27:12 28:13 29:14 30:15 31:16 32:17-52", true, 528},
        TSearchCase{"WallOpenOnlyBelowLeadsThePathUnderIt", {20, 5}, {20, 50}, "0-30:30",
            "20:42-49 21:6-7,41 22:8-9,40 23:10-12,39 24:13,38 25:14-16,37 26:17,36 27:18-20,35 28:21-25,34 29:26,33 "
            "30:27-28,32 31:29-31",
            true, 538},
        TSearchCase{"WallAcrossTheBoard", {20, 5}, {20, 50}, "0-32:30", "", false, 0, 990, 0},
        TSearchCase{"GoalWalledOnFourSides", {20, 5}, {20, 50}, "19:50 21:50 20:49 20:51", "", false, 0, 1777, 0},
        TSearchCase{"GoalWalledOnEightSides", {20, 5}, {20, 50}, "19-21:49-51", "", false, 0, 1773, 0},
        TSearchCase{"GoalOnAWall", {20, 5}, {20, 50}, "10-30:30 20:50", "", false, 0, 1760, 0},
        TSearchCase{"StartIsGoal", {20, 5}, {20, 5}, DefaultWalls, "", true, 0, 0, 1},
        TSearchCase{"StartWalledIn", {20, 5}, {20, 50}, "19-21:4-6", "", false, 0, 1, 0},
        TSearchCase{"NotTheCheapestPath", {4, 11}, {1, 17}, "2:14", "3:12 2:12 1:13-16", true, 78}};
    return cases;
}

} // namespace vantrel::testing_support
