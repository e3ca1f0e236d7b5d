/*
 * Runs board loading, saving and capped reading against real files and pipes, and checks the
 * document that follows a board's path and saved state. The file tests share a fixture with a
 * fresh temporary folder: they write input there, load it as a board of 33 x 54 cells, and look at
 * the cells or at the message with its place in the file. Where a pipe is read, a second thread
 * writes it, since reader and writer wait for each other.
 */
#include "files/BoardFile.h"
#include "BoardLayout.h"
#include "Places.h"
#include "plate/BoardDocument.h"
#include "search/Board.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing_support::BoardText;
using testing_support::ParsePlaces;
using testing_support::PlaceOf;
using testing_support::WallPlaces;

class BoardFile : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time apart. Removing the folder
        // first clears what an aborted run with the same id may have left.
        folder_ = fs::temp_directory_path() / ("vantrel-boardfile-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& text) const
    {
        const fs::path path = folder_ / name;
        // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
        // the file closed before the path is handed out.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path folder_;
};

TEST_F(BoardFile, LoadsABoardOfTheAskedSize)
{
    const std::string path
        = Write("maze.txt", BoardText({.Start = {1, 2}, .Goal = {30, 50}, .Walls = ParsePlaces("4-6:7")}));
    TBoard board;
    // The load returns an error or nothing, so false means success.
    ASSERT_FALSE(LoadBoardFile(path, 33, 54, board));
    EXPECT_EQ(PlaceOf(board.StartCell), (TCellPlace{1, 2}));
    EXPECT_EQ(PlaceOf(board.GoalCell), (TCellPlace{30, 50}));
    EXPECT_EQ(WallPlaces(board), ParsePlaces("4-6:7"));
}

struct RefusalCase {
    // Becomes part of the test's name: GoogleTest wants letters and digits here, and no name
    // twice.
    const char* Name;
    const char* Text; // null: no such file
    const char* Placed;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one BoardFile already has.
class BoardFileRefusal : public BoardFile, public testing::WithParamInterface<RefusalCase> {};

TEST_P(BoardFileRefusal, NamesTheFileThePlaceAndTheFault)
{
    const RefusalCase& c = GetParam();
    const std::string path = c.Text != nullptr ? Write("board.txt", c.Text) : (folder_ / "board.txt").string();
    TBoard board;
    const auto error = LoadBoardFile(path, 33, 54, board);
    ASSERT_TRUE(error);
    EXPECT_EQ(PlacedMessage("board.txt", *error), c.Placed);
    // The board has no rows after a refusal, so nothing of the refused text is left in it.
    EXPECT_EQ(board.RowCount, 0);
}

// Places are line:column, counted from 1 over the whole file. In BrokenMovingAiMap the four header
// lines come first, so the x in the first map row, third cell, is at 5:3.
INSTANTIATE_TEST_SUITE_P(Cases, BoardFileRefusal,
    testing::Values(
        RefusalCase{"WrongSize", "S.G\n", "board.txt: the board has 1 x 3 cells; only boards of 33 x 54 cells fit"},
        RefusalCase{
            "BadCharacter", "S..\n.Q.\n..G\n", "board.txt:2:2: unknown character 'Q' (a board uses . # S G X s g)"},
        RefusalCase{"NoGoal", "S..\n", "board.txt: no goal (G, g or X)"},
        RefusalCase{"MovingAiMap", "type octile\nheight 2\nwidth 3\nmap\n..@\n...\n",
            "board.txt: a Moving AI map of 2 x 3 cells; the window takes boards of 33 x 54 cells, and vantrel-cli "
            "searches and draws maps (vantrel-cli MAP --start ROW,COLUMN --goal ROW,COLUMN --png FILE)"},
        RefusalCase{"BrokenMovingAiMap", "type octile\nheight 2\nwidth 3\nmap\n..x\n...\n",
            "board.txt:5:3: unknown character 'x' (a map uses . G S @ O T W)"},
        RefusalCase{"Missing", nullptr, "board.txt: cannot open: No such file or directory"}),
    [](const testing::TestParamInfo<RefusalCase>& testInfo) { return std::string(testInfo.param.Name); });

// The largest map is named as a map, not by the row where it outgrows a board.
TEST_F(BoardFile, RefusesTheLargestMapAsAMap)
{
    std::string map = "type octile\nheight 1024\nwidth 1024\nmap\n";
    // With their line ends the rows take 1024 * 1025 = 1,049,600 bytes, and the loader has to
    // accept that much text before it can say that it is a map.
    for (int row = 0; row < 1024; ++row)
        map += std::string(1024, '.') + "\n";
    TBoard board;
    const auto error = LoadBoardFile(Write("large.map", map), 33, 54, board);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Reason.Kind, TReasonKind::MapNotBoard);
    EXPECT_EQ(PlacedMessage("large.map", *error).substr(0, 50), "large.map: a Moving AI map of 1024 x 1024 cells; t");
}

TEST_F(BoardFile, WindowRefusesAPipeWithoutWaitingForIt)
{
    const std::string path = (folder_ / "board.txt").string();
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    TBoard board;
    // Nobody ever writes to this pipe, so an ordinary blocking open would hang the test here
    // instead of failing it.
    const auto error = LoadBoardFile(path, 33, 54, board, {TSpecialFiles::Refused, {}});
    ASSERT_TRUE(error);
    EXPECT_EQ(PlacedMessage("board.txt", *error), "board.txt: a named pipe, not a regular file");
    const TBoard untouched;
    // Saving has the same trap the other way round: a blocking open for writing waits for a
    // reader.
    EXPECT_EQ(InEnglish(SaveBoardFile(path, untouched, TSpecialFiles::Refused)).value_or(""),
        "a named pipe, not a regular file");
}

struct PipeCase {
    const char* Name;
    std::chrono::milliseconds WriterDelay; // before the writer opens the pipe
    int Notices;
};

class BoardFileFromAPipe : public BoardFile, public testing::WithParamInterface<PipeCase> {};

// A pipe is read whole once its writer comes; the reader is told once when
// that takes longer than the notice delay.
TEST_P(BoardFileFromAPipe, IsReadAndTellsWhenItWaits)
{
    const PipeCase& c = GetParam();
    const std::string path = (folder_ / "board.txt").string();
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const std::string text = BoardText({.Start = {1, 2}, .Goal = {30, 50}});
    // The writer needs its own thread: opening a named pipe for reading blocks until someone opens
    // it for writing, and the reverse, so one thread would wait for itself.
    std::thread writer([&] {
        std::this_thread::sleep_for(c.WriterDelay);
        std::ofstream(path, std::ios::binary) << text;
    });
    int notices = 0;
    TBoard board;
    const auto error = LoadBoardFile(path, 33, 54, board, {TSpecialFiles::Used, [&notices] { ++notices; }});
    // Joined before the checks: destroying a thread that is still joinable ends the whole process.
    writer.join();
    EXPECT_FALSE(error) << error->Message;
    EXPECT_EQ(PlaceOf(board.GoalCell), (TCellPlace{30, 50}));
    EXPECT_EQ(notices, c.Notices);
}

// Late comes half a second after the notice is due, so that a slow machine does not blur the two
// cases.
INSTANTIATE_TEST_SUITE_P(Writers, BoardFileFromAPipe,
    testing::Values(PipeCase{"Prompt", std::chrono::milliseconds(0), 0},
        PipeCase{"Late", WaitNoticeDelay + std::chrono::milliseconds(500), 1}),
    [](const testing::TestParamInfo<PipeCase>& testInfo) { return std::string(testInfo.param.Name); });

// Input of unknown length, read up to the limit and one byte past it,
// takes no more room than that: growing by doubling would take twice.
TEST(ReadCappedText, FromAPipeTakesNoMoreRoomThanTheLimit)
{
    const TInputLimit limit{300'000, "more than the test takes"};
    // The first length is just allowed, the second is not. Of 301,000 bytes the reader takes
    // 300,001, which is enough to know that the limit is passed, and leaves 999.
    for (const std::size_t length : {limit.Bytes, limit.Bytes + 1000}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        std::thread writer([&] {
            const std::string input(length, '.');
            for (std::size_t at = 0; at < input.size();) {
                // A pipe holds less than this input, so a write may take a part of it; the loop
                // goes on from the count taken.
                const ssize_t count = write(ends[1], input.data() + at, input.size() - at);
                if (count <= 0)
                    break;
                at += static_cast<std::size_t>(count);
            }
            // Without this the reader of exactly 300,000 bytes would wait forever for the byte
            // past the limit, as input ends when the write end is closed.
            close(ends[1]);
        });
        std::string text;
        const auto error = ReadCappedText(ends[0], limit, text);
        // What the reader leaves unread fits into the pipe: the writer ends.
        writer.join();
        close(ends[0]);
        EXPECT_EQ(error.has_value(), length > limit.Bytes) << length;
        EXPECT_LE(text.capacity(), limit.Bytes + 1) << length;
    }
}

TEST_F(BoardFile, SavesWallsStartAndGoalWithoutThePath)
{
    TBoard board;
    board.MakeDefault();
    // A lime cell stands for one on a found path, so there is a mark for the saved file to leave
    // out.
    board.CellRef(19, 6).SetFillColor(clLime);
    const std::string path = (folder_ / "saved.txt").string();
    ASSERT_FALSE(SaveBoardFile(path, board));
    const std::string text = Read(path);
    EXPECT_EQ(text, WriteBoard(board, TPathMarks::Omitted));
    EXPECT_EQ(text.find('*'), std::string::npos);
    EXPECT_NE(WriteBoard(board).find('*'), std::string::npos) << "the tool's output keeps the marks";

    // Loading and writing once more must give the same text, which covers walls, start and goal in
    // one comparison.
    TBoard again;
    ASSERT_FALSE(LoadBoardFile(path, 33, 54, again));
    EXPECT_EQ(WriteBoard(again, TPathMarks::Omitted), text);
}

TEST_F(BoardFile, SavingIntoAMissingFolderFailsWithItsReason)
{
    TBoard board;
    board.MakeDefault();
    const auto error = InEnglish(SaveBoardFile((folder_ / "nowhere" / "b.txt").string(), board));
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("No such file or directory"), std::string::npos) << *error;
}

TEST(BoardDocument, TitleFollowsTheFileAndItsChanges)
{
    TBoardDocument document;
    EXPECT_EQ(document.Title(), "Vantrel Pathfinding");
    document.BoardChanged("edited");
    EXPECT_FALSE(document.Modified()) << "the default board has nothing to save";

    // The second argument is the board's text as saved. BoardChanged compares later texts with it,
    // so a return to "saved" clears the asterisk although two changes were reported.
    document.Attach("/home/a/maze.txt", "saved");
    EXPECT_EQ(document.Title(), "maze.txt \u2013 Vantrel Pathfinding");
    document.BoardChanged("edited");
    EXPECT_TRUE(document.Modified());
    EXPECT_EQ(document.Title(), "*maze.txt \u2013 Vantrel Pathfinding");
    document.BoardChanged("saved");
    EXPECT_FALSE(document.Modified()) << "an edit undone by hand";

    document.BoardChanged("edited again");
    // Attaching makes the given text the new saved state: "edited again" counted as a change for
    // maze.txt but is what other.txt holds.
    document.Attach("/home/a/other.txt", "edited again");
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.Path(), "/home/a/other.txt");
    EXPECT_EQ(document.Name(), "other.txt");
}

} // namespace
} // namespace vantrel
