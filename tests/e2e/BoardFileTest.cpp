/*
 * Runs the program on a temporary board file and keeps a model in the test process in step with
 * it, so that each can be checked against the other. The fixture's constructor writes the file and
 * loads it into the model; the test then sends the same stroke to both, compares the pictures, and
 * compares the saved file with the model's board as text. The file's content is read twice before
 * saving, to show that painting alone leaves it untouched.
 */
#include "files/BoardFile.h"
#include "BoardLayout.h"
#include "VantrelWindowTest.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace vantrel::e2e {
namespace {

using namespace std::chrono_literals;

const TCellPlace MazeStart{3, 4};
const TCellPlace MazeGoal{29, 48};

// Binary mode keeps line endings as they are, so the comparisons are byte for byte. A file that
// cannot be opened gives an empty string, not an error.
std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// vantrel started with a board file: its picture, a Ctrl+left stroke and
// Ctrl+S back into the file.
class BoardFileWindow : public VantrelWindowTest {
protected:
    BoardFileWindow()
        : folder_(std::filesystem::temp_directory_path() / ("vantrel-e2e-board-" + std::to_string(getpid())))
        , board_(folder_ / "maze.txt")
    {
        std::filesystem::create_directories(folder_);
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before LoadBoardFile reads it below.
        std::ofstream(board_, std::ios::binary) << testing_support::BoardText(
            {.Start = MazeStart, .Goal = MazeGoal, .Walls = testing_support::ParsePlaces("0-24:15 8-32:33")});
        model_ = DefaultModel();
        TBoard opened;
        // A false result is the one that lets the model take the opened board; otherwise it keeps
        // its default board.
        if (!LoadBoardFile(board_.string(), TBoard::DefaultRows, TBoard::DefaultColumns, opened))
            model_->LoadBoard(opened);
    }
    ~BoardFileWindow() override { std::filesystem::remove_all(folder_); }

    std::vector<std::string> ProgramArguments() const override { return {board_.string()}; }
    std::string WindowTitlePattern() const override { return "^maze\\.txt .* Vantrel Pathfinding$"; }
    TPicture StartPicture() const override { return PictureOf(model_->BoardBitmap); }

    // Waits until the file holds the text, for at most five seconds.
    bool FileBecomes(const std::string& text) const
    {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // A half-written file is just another mismatch and is read again 20 ms later. The deadline
        // is looked at only after a mismatch, so the file is read at least once.
        while (FileText(board_) != text) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    // Declared before board_, whose initializer uses it.
    std::filesystem::path folder_;
    std::filesystem::path board_;
    std::unique_ptr<TPlateModel> model_;
};

TEST_F(BoardFileWindow, StartsWithTheBoardPaintsWithCtrlLeftAndSavesWithCtrlS)
{
    // Compares addresses: StartCell must point to the board's own cell at row 3, column 4.
    ASSERT_EQ(model_->Board.StartCell, &model_->Board.CellRef(MazeStart.Row, MazeStart.Column));
    const std::string original = FileText(board_);

    // A resting Ctrl+left press on one cell: a wall there, the start stays.
    const TCellPlace wall{12, 8};
    Run(TPointerScript()
            .MoveTo(OnScreen(CentreOf(wall)))
            .Pause(30ms)
            .KeyDown("ctrl")
            .Press(TButton::Left)
            .Pause(150ms)
            .Release(TButton::Left)
            .KeyUp("ctrl"));
    model_->MouseDown(TMouseButton::mbLeft, false, true);
    model_->MouseMove(CentreOf(wall).X, CentreOf(wall).Y);
    model_->TimerTick();
    model_->MouseUp(TMouseButton::mbLeft, CentreOf(wall).X, CentreOf(wall).Y);
    ASSERT_TRUE(Shows(PictureOf(model_->BoardBitmap), "after the Ctrl+left press"));
    EXPECT_EQ(FileText(board_), original) << "nothing is saved before Ctrl+S";

    Run(TPointerScript().KeyDown("ctrl").KeyDown("s").KeyUp("s").KeyUp("ctrl"));
    // Path marks are left out of the expected text, so a path found by a search does not count as
    // a difference.
    EXPECT_TRUE(FileBecomes(WriteBoard(model_->Board, TPathMarks::Omitted))) << "the file holds:\n" << FileText(board_);
}

} // namespace
} // namespace vantrel::e2e
