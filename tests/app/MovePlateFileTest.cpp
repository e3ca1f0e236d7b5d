/*
 * Tests the window's work with files: opening, saving, dropping, exporting pictures, undo across
 * files, the board kept on closing and boards named on the command line. Each test gets its own
 * temporary folder and a shown window whose dialogs are scripted. A typical test queues the
 * answers, triggers an action or a key, and then checks the questions asked, the title, the board
 * and the bytes on disk. The queues must be filled before the action, since the answers are taken
 * while it runs. The command-line tests start the built program as a separate process instead.
 */
#include "BoardLayout.h"
#include "MovePlate.h"
#include "PictureCheck.h"
#include "Places.h"
#include "WindowDriver.h"
#include "files/BoardFile.h"
#include "formats/BoardText.h"

#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <deque>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

using testing_support::BoardText;
using testing_support::ImageOf;
using testing_support::ImageShowsBitmap;
using testing_support::ParsePlaces;
using testing_support::PlaceOf;
using testing_support::PlacesColored;
using testing_support::PlacesText;
using testing_support::PlaceText;
using testing_support::TWindowDriver;
using testing_support::WallPlaces;

namespace {

// An en dash between spaces, as the titles have it between file name and program name; a plain
// hyphen would not compare equal.
const QString Dash = QString::fromUtf8(u8" \u2013 ");

// Answers the window's questions from lists given in advance and records
// what it was asked and told.
class TScriptedDialogs : public TFileDialogs {
public:
    std::optional<QString> AskOpenPath(QWidget*, const QString&) override { return Next(OpenPaths, "open"); }
    std::optional<QString> AskSavePath(QWidget*, const QString&) override { return Next(SavePaths, "save"); }
    // Shares the queue of the save dialog. Only the recorded word tells the two apart, so a test
    // that both saves and exports has to queue its paths in the order of the actions.
    std::optional<QString> AskPicturePath(QWidget*, const QString&) override { return Next(SavePaths, "picture"); }
    TSaveAnswer AskToSave(QWidget*, const QString& fileName) override
    {
        // Recorded before the answer is looked up, so a question that nobody prepared for still
        // shows in the list.
        Asked << QStringLiteral("save changes? ") + fileName;
        // Without a prepared answer the question counts as cancelled, which makes an unexpected
        // question stop the action instead of dropping changes.
        if (Answers.empty())
            return TSaveAnswer::Cancel;
        const TSaveAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void ShowError(QWidget*, const QString& text) override { Errors << text; }
    void ShowHelp(QWidget*, const QString& text) override { Help << text; }

    // Answers are taken from the front, and an empty optional stands for a dialog the user
    // cancelled. Assigning a new list also throws away what an earlier step left over.
    std::deque<std::optional<QString>> OpenPaths;
    std::deque<std::optional<QString>> SavePaths;
    std::deque<TSaveAnswer> Answers;
    // Holds the questions in the order they came: "open", "save", "picture", or "save changes? "
    // followed by the file name.
    QStringList Asked;
    QStringList Errors;
    QStringList Help;

private:
    // Gives the next queued path. An empty queue and a queued empty optional look the same to the
    // window, as a cancelled dialog; the difference is that the second is used up.
    std::optional<QString> Next(std::deque<std::optional<QString>>& paths, const char* dialog)
    {
        Asked << QString::fromLatin1(dialog);
        if (paths.empty())
            return std::nullopt;
        auto path = paths.front();
        paths.pop_front();
        return path;
    }
};

// A file that cannot be opened reads as "missing" rather than as nothing, so it is not mistaken
// for an empty file in a comparison.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "missing";
    return file.readAll();
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write counts as failure too. The file is flushed and closed when it leaves scope, so
    // callers can read it back at once.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A board with its start at 2:3, its goal at 30:50 and two walls: rows 0 to 25 of column 20 and
// rows 8 to 32 of column 35. The first leaves rows 26 to 32 open and the second rows 0 to 7, so a
// path exists. Tests compare saved files with this text byte for byte, so it must have the form in
// which the window writes boards.
QByteArray MazeText()
{
    return QByteArray::fromStdString(
        BoardText({.Start = {2, 3}, .Goal = {30, 50}, .Walls = ParsePlaces("0-25:20 8-32:35")}));
}

} // namespace

// Board files, the title, the unsaved-changes question, pictures out.
// The dialogs are answered through TScriptedDialogs; the actions are the
// ones the keys call.
class TestMovePlateFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openChangeSaveAndReopen();
    void firstSaveOfTheDefaultBoardAsks();
    void saveAsAlwaysAsks();
    void unsavedChangesOnOpen_data();
    void unsavedChangesOnOpen();
    void unsavedChangesOnClose_data();
    void unsavedChangesOnClose();
    void refusedBoardLeavesTheScreen_data();
    void refusedBoardLeavesTheScreen();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void droppedFileOpens();
    void pipeIsRefusedAtOnce_data();
    void pipeIsRefusedAtOnce();
    void pictureAsPngAndOnTheClipboard();
    void helpListsTheCtrlStroke();
    void keysReachTheActions();
    void newBoard_data();
    void newBoard();
    void undoGoesBackOverOpenedBoards();
    void undoingANewBoardBringsItsFileBack();
    void undoComparesWithTheSavedFile();
    void handDrawnBoardIsKeptOnClosing();
    void noKeptBoardIsSaid();
    void commandLineBoard_data();
    void commandLineBoard();
    void commandLineBoardFromALatePipe();

private:
    QString PathOf(const QString& name) const { return folder_->filePath(name); }
    QString WriteMaze(const QString& name) const;
    void PaintWall(const QString& cell);
    const TBoard& Board() const { return window_->Model().Board; }

    // The members depend on each other in this order: the window works with files in the folder,
    // and the driver works on the window. They are taken down in reverse.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<TMovePlate> window_;
    std::unique_ptr<TWindowDriver> driver_;
    // Not owned. The window took the dialogs over in init, so this pointer must not be used once
    // window_ is reset.
    TScriptedDialogs* dialogs_ = nullptr;
};

void TestMovePlateFile::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // A board drawn by hand is kept here on closing, never in the home folder.
    qputenv("XDG_STATE_HOME", PathOf(QStringLiteral("state")).toLocal8Bit());
    window_ = std::make_unique<TMovePlate>();
    auto dialogs = std::make_unique<TScriptedDialogs>();
    // The pointer has to be taken before the move, which leaves the local unique_ptr empty.
    dialogs_ = dialogs.get();
    window_->Files().SetDialogs(std::move(dialogs));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The timer may go on running, but its timeout no longer gets out. Nothing tied to it can
    // happen by the clock in the middle of a scripted stroke.
    window_->Timer1.blockSignals(true);
    driver_ = std::make_unique<TWindowDriver>(*window_);
}

void TestMovePlateFile::cleanup()
{
    // Qt Test remembers the pressed mouse buttons in a global variable. A test that failed in the
    // middle of a stroke would otherwise hand its pressed button on to the next test.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    // The driver was built on the window, so it goes first.
    driver_.reset();
    // Closing must not stop at a question.
    dialogs_->Answers.assign(4, TSaveAnswer::Discard);
    // The answers had to be queued before this line, because the dialogs are destroyed together
    // with the window.
    window_.reset();
    folder_.reset();
}

// Writes the maze into the test's folder and gives its full path, or an empty string if the write
// failed, so that no caller goes on with the path of a file that was not written.
QString TestMovePlateFile::WriteMaze(const QString& name) const
{
    const QString path = PathOf(name);
    if (!WriteFile(path, MazeText()))
        return {};
    return path;
}

// Qt drops a move to where the pointer already is, also from an earlier
// window: a move elsewhere first makes sure the stroke sees the cell.
void TestMovePlateFile::PaintWall(const QString& cell)
{
    // Both places of %1 and the one in the release get the cell, so 5:5 plays as "move 16,16;
    // press M 5:5; move 5:5; tick; release M 5:5". An empty result means that the script ran
    // through. A failed comparison returns from this helper only; the test is marked as failed but
    // continues.
    QCOMPARE(driver_->Play(QStringLiteral("move 16,16; press M %1; move %1; tick; release M %1").arg(cell)), QString());
}

void TestMovePlateFile::openChangeSaveAndReopen()
{
    const QString path = WriteMaze(QStringLiteral("maze.txt"));
    dialogs_->OpenPaths = {path};
    window_->Files().OpenBoard();
    // Nothing was changed before, so the path is the only thing asked for.
    QCOMPARE(dialogs_->Asked, QStringList{QStringLiteral("open")});
    QCOMPARE(window_->windowTitle(), QStringLiteral("maze.txt") + Dash + QStringLiteral("Vantrel Pathfinding"));
    QCOMPARE(QString::fromStdString(PlaceText(PlaceOf(Board().StartCell))), QStringLiteral("2:3"));
    QCOMPARE(QString::fromStdString(PlaceText(PlaceOf(Board().GoalCell))), QStringLiteral("30:50"));
    // Both sides are turned into text, so a failure prints the walls themselves instead of just
    // saying that two sets differ.
    QCOMPARE(QString::fromStdString(PlacesText(WallPlaces(Board()))),
        QString::fromStdString(PlacesText(ParsePlaces("0-25:20 8-32:35"))));
    QVERIFY2(!PlacesColored(Board(), clLime).empty(), "opened as after find Path");
    QVERIFY(ImageShowsBitmap(*window_));

    // Moving the goal, painting, erasing: each marks the board changed.
    QCOMPARE(driver_->Play(QStringLiteral("press R 30:50; release R 31:51")), QString());
    QCOMPARE(window_->windowTitle(), QStringLiteral("*maze.txt") + Dash + QStringLiteral("Vantrel Pathfinding"));
    QVERIFY(window_->Files().SaveBoard());
    // Still the one question from opening: a board that has a file is saved without a dialog.
    QCOMPARE(dialogs_->Asked.size(), 1);
    QCOMPARE(window_->windowTitle(), QStringLiteral("maze.txt") + Dash + QStringLiteral("Vantrel Pathfinding"));
    PaintWall(QStringLiteral("5:5"));
    QVERIFY(window_->Files().Document().Modified());
    // Modified follows the board's content, not the number of strokes. Painting 5:5 and erasing it
    // again ends at the saved board, and the mark goes away.
    QCOMPARE(driver_->Play(QStringLiteral("press M shift 5:5; move 5:5; tick; release M 5:5")), QString());
    QVERIFY2(!window_->Files().Document().Modified(), "erasing the new wall gives the saved board back");
    PaintWall(QStringLiteral("1:1"));
    QVERIFY(window_->Files().SaveBoard());

    const QByteArray saved = ReadFile(path);
    // The screen shows a path by now, but its marks must stay out of the file.
    QVERIFY(!saved.contains('*'));
    QCOMPARE(saved, QByteArray::fromStdString(WriteBoard(Board(), TPathMarks::Omitted)));

    // This second window is never shown. It reads the file without a dialog and is compared
    // through its model, so nothing of the first window's state can help it.
    TMovePlate reopened;
    QVERIFY(reopened.Files().OpenBoardFile(path));
    QCOMPARE(QString::fromStdString(PlaceText(PlaceOf(reopened.Model().Board.GoalCell))), QStringLiteral("31:51"));
    QCOMPARE(QString::fromStdString(PlacesText(WallPlaces(reopened.Model().Board))),
        QString::fromStdString(PlacesText(ParsePlaces("0-25:20 8-32:35 1:1"))));
    // Equal pictures also mean that the search after reopening draws the same path as the one
    // after the edits.
    QCOMPARE(ImageOf(reopened.Model().BoardBitmap), ImageOf(window_->Model().BoardBitmap));
}

void TestMovePlateFile::firstSaveOfTheDefaultBoardAsks()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Vantrel Pathfinding"));
    PaintWall(QStringLiteral("3:3"));
    // The star belongs to a file name. A changed board without a file keeps the plain title.
    QCOMPARE(window_->windowTitle(), QStringLiteral("Vantrel Pathfinding"));

    // The user cancels the dialog: the save reports false and the board still has no file.
    dialogs_->SavePaths = {std::nullopt};
    QVERIFY(!window_->Files().SaveBoard());
    QCOMPARE(dialogs_->Asked, QStringList{QStringLiteral("save")});
    QVERIFY(!window_->Files().Document().HasFile());

    const QString path = PathOf(QStringLiteral("drawn.txt"));
    dialogs_->SavePaths = {path};
    QVERIFY(window_->Files().SaveBoard());
    QCOMPARE(window_->windowTitle(), QStringLiteral("drawn.txt") + Dash + QStringLiteral("Vantrel Pathfinding"));
    QVERIFY(ReadFile(path).startsWith("..."));

    // From now on Ctrl+S saves there without asking.
    PaintWall(QStringLiteral("4:4"));
    QVERIFY(window_->Files().SaveBoard());
    // One question was cancelled and one answered; the third save added none.
    QCOMPARE(dialogs_->Asked.size(), 2);
    QCOMPARE(ReadFile(path), QByteArray::fromStdString(WriteBoard(Board(), TPathMarks::Omitted)));
}

void TestMovePlateFile::saveAsAlwaysAsks()
{
    const QString path = WriteMaze(QStringLiteral("maze.txt"));
    QVERIFY(window_->Files().OpenBoardFile(path));
    const QString copy = PathOf(QStringLiteral("copy.txt"));
    dialogs_->SavePaths = {copy};
    QVERIFY(window_->Files().SaveBoardAs());
    QCOMPARE(dialogs_->Asked, QStringList{QStringLiteral("save")});
    // The board was not touched after opening, so reading and writing it again must reproduce the
    // text exactly.
    QCOMPARE(ReadFile(copy), MazeText());
    // From here on the document belongs to the copy, not to the file it was opened from.
    QCOMPARE(QString::fromStdString(window_->Files().Document().Path()), copy);
}

// opened tells whether the second board replaces the first, changesSaved whether first.txt is
// rewritten on disk. The two differ for "discard", which opens the new board and leaves the old
// file alone. The answer travels as an int and is cast back in the test.
void TestMovePlateFile::unsavedChangesOnOpen_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("changesSaved");
    QTest::newRow("save") << int(TSaveAnswer::Save) << true << true;
    QTest::newRow("discard") << int(TSaveAnswer::Discard) << true << false;
    QTest::newRow("cancel") << int(TSaveAnswer::Cancel) << false << false;
}

void TestMovePlateFile::unsavedChangesOnOpen()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(bool, changesSaved);
    const QString first = WriteMaze(QStringLiteral("first.txt"));
    const QString second = PathOf(QStringLiteral("second.txt"));
    // A board without walls, with its ends in the two opposite corners of the 33 x 54 cells, so it
    // cannot be confused with the maze.
    QVERIFY(WriteFile(second, QByteArray::fromStdString(BoardText({.Start = {0, 0}, .Goal = {32, 53}}))));
    QVERIFY(window_->Files().OpenBoardFile(first));

    // No question while nothing has changed.
    dialogs_->OpenPaths = {first};
    window_->Files().OpenBoard();
    QCOMPARE(dialogs_->Asked, QStringList{QStringLiteral("open")});
    // Emptied so that the comparison below sees the questions of the second opening alone.
    dialogs_->Asked.clear();

    PaintWall(QStringLiteral("1:1"));
    dialogs_->Answers = {TSaveAnswer(answer)};
    dialogs_->OpenPaths = {second};
    window_->Files().OpenBoard();
    // The question about the changes comes before the open dialog. After Cancel the dialog must
    // not appear at all.
    QStringList asked{QStringLiteral("save changes? first.txt")};
    if (opened)
        asked << QStringLiteral("open");
    QCOMPARE(dialogs_->Asked, asked);
    QCOMPARE(QString::fromStdString(window_->Files().Document().Path()), opened ? second : first);
    // The second board has no walls, so the painted cell is a wall exactly when the first board
    // stayed.
    QCOMPARE(Board().CellRef(1, 1).State() == StateWall, !opened);
    QCOMPARE(ReadFile(first).contains("#"), true);
    QCOMPARE(ReadFile(first) != MazeText(), changesSaved);
}

void TestMovePlateFile::unsavedChangesOnClose_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    // Cancel is queued although no question is expected: if the window did ask, it would stay open
    // and this row would fail.
    QTest::newRow("default board never asks") << false << int(TSaveAnswer::Cancel) << false << true;
    QTest::newRow("file, cancel") << true << int(TSaveAnswer::Cancel) << true << false;
    QTest::newRow("file, discard") << true << int(TSaveAnswer::Discard) << true << true;
    QTest::newRow("file, save") << true << int(TSaveAnswer::Save) << true << true;
}

void TestMovePlateFile::unsavedChangesOnClose()
{
    QFETCH(bool, fromFile);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    // The file is written in the default board's row as well, so the last check can show that
    // closing did not touch it.
    const QString path = WriteMaze(QStringLiteral("maze.txt"));
    if (fromFile)
        QVERIFY(window_->Files().OpenBoardFile(path));
    PaintWall(QStringLiteral("1:1"));
    dialogs_->Answers = {TSaveAnswer(answer)};
    // close() returns whether the window accepted the closing, so a cancelled question gives
    // false.
    QCOMPARE(window_->close(), closes);
    QCOMPARE(dialogs_->Asked.size(), asked ? 1 : 0);
    QCOMPARE(window_->isVisible(), !closes);
    // The file changes in the one row that opened it and answered Save.
    QCOMPARE(ReadFile(path) != MazeText(), answer == int(TSaveAnswer::Save) && fromFile);
}

// The reasons are searched for within the error text, so a row may give just its beginning. Empty
// content means that the file is not created at all, which is how the last row gets a missing
// file.
void TestMovePlateFile::refusedBoardLeavesTheScreen_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("wrong size") << QByteArray(
        "S.G\n") << QString::fromUtf8(u8"Das Brett hat 1 × 3 Zellen; hier passen nur Bretter mit 33 × 54 Zellen.");
    // Lines and columns count from 1: the Q is the second character of the second line.
    QTest::newRow("unreadable text") << QByteArray("S.\n.Q\n")
                                     << QString::fromUtf8(u8"Zeile 2, Spalte 2: unbekanntes Zeichen „Q“");
    QTest::newRow("Moving AI map") << QByteArray("type octile\nheight 2\nwidth 3\nmap\n..@\n...\n")
                                   << QString::fromUtf8(u8"Das ist eine Moving-AI-Karte mit 2 × 3 Zellen; hier passen "
                                                        u8"nur Bretter mit 33 × 54 Zellen. vantrel-cli durchsucht");
    QTest::newRow("missing file") << QByteArray()
                                  << QString::fromUtf8(
                                         u8"Die Datei lässt sich nicht öffnen: Datei oder Verzeichnis nicht gefunden");
}

void TestMovePlateFile::refusedBoardLeavesTheScreen()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = WriteMaze(QStringLiteral("maze.txt"));
    QVERIFY(window_->Files().OpenBoardFile(path));
    // With an unsaved change on the board, the test can also show that a refusal does not lose it.
    PaintWall(QStringLiteral("1:1"));
    const QImage before = window_->ImagePaint.Picture();
    const QString title = window_->windowTitle();

    const QString bad = PathOf(QStringLiteral("bad.txt"));
    if (!content.isEmpty())
        QVERIFY(WriteFile(bad, content));
    // Discard lets the opening go on to the bad file. The changes may be given up only once the
    // new board has been accepted, so the board must still be there and still be modified at the
    // end.
    dialogs_->Answers = {TSaveAnswer::Discard};
    dialogs_->OpenPaths = {bad};
    window_->Files().OpenBoard();
    QCOMPARE(dialogs_->Errors.size(), 1);
    QVERIFY2(dialogs_->Errors.front().contains(QStringLiteral("„bad.txt“")), qPrintable(dialogs_->Errors.front()));
    QVERIFY2(dialogs_->Errors.front().contains(reason), qPrintable(dialogs_->Errors.front()));
    // The picture is compared pixel by pixel with the one from before, including the painted wall
    // and the path.
    QCOMPARE(window_->ImagePaint.Picture(), before);
    QVERIFY(ImageShowsBitmap(*window_));
    QCOMPARE(window_->windowTitle(), title);
    QCOMPARE(QString::fromStdString(window_->Files().Document().Path()), path);
    QVERIFY(window_->Files().Document().Modified());
}

void TestMovePlateFile::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("readOnlyFile");
    QTest::newRow("read-only file") << true;
    QTest::newRow("file size limit cuts the write short") << false;
}

void TestMovePlateFile::failedSaveKeepsTheOldFile()
{
    QFETCH(bool, readOnlyFile);
    // Root may write to a file whatever its mode, so the save would succeed and the row would
    // prove nothing.
    if (readOnlyFile && geteuid() == 0)
        QSKIP("a file's permissions do not stop root");
    const QString path = WriteMaze(QStringLiteral("maze.txt"));
    QVERIFY(window_->Files().OpenBoardFile(path));
    PaintWall(QStringLiteral("1:1"));

    bool saved = false;
    if (readOnlyFile) {
        // Only the file loses its write permission; the folder stays writable. A save that put a
        // new file in its place would get past this mode, so the test demands that the file's own
        // mode is respected.
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0444) == 0);
        saved = window_->Files().SaveBoard();
    } else {
        // Writing past the limit fails with EFBIG once SIGXFSZ is ignored.
        rlimit before{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
        rlimit limited = before;
        // A board takes 33 lines of 54 cells and a line end, 33 x 55 = 1815 bytes, so a limit of
        // 1000 stops the write part of the way. Lowering just the soft limit lets the process
        // raise it again afterwards.
        limited.rlim_cur = 1000;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
        saved = window_->Files().SaveBoard();
        // Limit and handler are put back before the checks, which may leave the function. The
        // limit holds for the whole process and would cut the files of later tests as well.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    }
    QVERIFY(!saved);
    QCOMPARE(dialogs_->Errors.size(), 1);
    QVERIFY2(dialogs_->Errors.front().contains(QStringLiteral("„maze.txt“")), qPrintable(dialogs_->Errors.front()));
    QCOMPARE(ReadFile(path), MazeText());
    // Hidden files are listed too, so a temporary file left behind by the failed save would be
    // found. The folders of the test are not listed.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("maze.txt")});
    QVERIFY(window_->Files().Document().Modified());
}

void TestMovePlateFile::droppedFileOpens()
{
    const QString path = WriteMaze(QStringLiteral("maze.txt"));
    // The events keep a pointer to this data and do not copy it, so it must outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &enter);
    // In a real drag the drop comes only after the window has accepted the entering, so that is
    // checked first.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &drop);
    QCOMPARE(QString::fromStdString(window_->Files().Document().Path()), path);
    QCOMPARE(QString::fromStdString(PlaceText(PlaceOf(Board().StartCell))), QStringLiteral("2:3"));
}

void TestMovePlateFile::pipeIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    // %1 takes the German word for opened or saved. The export has a message of its own because it
    // speaks of a picture and not of a board.
    const QString board = QString::fromUtf8(
        u8"Das Brett „pipe.txt“ kann nicht %1 werden:\neine benannte Pipe, keine gewöhnliche Datei");
    QTest::newRow("open") << QStringLiteral("open") << board.arg(QString::fromUtf8(u8"geöffnet"));
    QTest::newRow("drop") << QStringLiteral("drop") << board.arg(QString::fromUtf8(u8"geöffnet"));
    QTest::newRow("save") << QStringLiteral("save") << board.arg(QStringLiteral("gespeichert"));
    QTest::newRow("export")
        << QStringLiteral("export")
        << QString::fromUtf8(
               u8"Das Bild „pipe.txt“ kann nicht gespeichert werden:\neine benannte Pipe, keine gewöhnliche Datei");
}

// Opening a pipe that nobody writes would wait for ever: the alarm ends a
// window that waits.
void TestMovePlateFile::pipeIsRefusedAtOnce()
{
    QFETCH(QString, action);
    QFETCH(QString, message);
    QVERIFY(window_->Files().OpenBoardFile(WriteMaze(QStringLiteral("maze.txt"))));
    const QString pipe = PathOf(QStringLiteral("pipe.txt"));
    // The pipe exists, but no process has it open at the other end, so a plain blocking open would
    // not return.
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    dialogs_->OpenPaths = {pipe};
    // Serves the export as well, since both kinds of save dialog draw from this list.
    dialogs_->SavePaths = {pipe};
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(pipe)});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);

    // If the action is still waiting after ten seconds, SIGALRM ends the whole test program, as
    // its default action is to terminate.
    alarm(10);
    if (action == QStringLiteral("open"))
        window_->Files().OpenBoard();
    else if (action == QStringLiteral("drop") && QCoreApplication::sendEvent(window_.get(), &enter))
        QCoreApplication::sendEvent(window_.get(), &drop);
    else if (action == QStringLiteral("save"))
        window_->Files().SaveBoardAs();
    else
        window_->Files().ExportPicture();
    // Cancels the pending alarm, which would otherwise strike in a later test.
    alarm(0);

    QCOMPARE(dialogs_->Errors, QStringList{message});
    // The refused pipe must not become the document's file, neither by opening nor by saving.
    QCOMPARE(QString::fromStdString(window_->Files().Document().Path()), PathOf(QStringLiteral("maze.txt")));
    QCOMPARE(QString::fromStdString(PlaceText(PlaceOf(Board().StartCell))), QStringLiteral("2:3"));
}

void TestMovePlateFile::pictureAsPngAndOnTheClipboard()
{
    QVERIFY(window_->Files().OpenBoardFile(WriteMaze(QStringLiteral("maze.txt"))));
    const QString picture = PathOf(QStringLiteral("maze.png"));
    dialogs_->SavePaths = {picture};
    window_->Files().ExportPicture();
    QCOMPARE(dialogs_->Asked, QStringList{QStringLiteral("picture")});
    // Images compare equal only in the same format, and a PNG may be loaded in another one than
    // the widget's, so it is converted first.
    QCOMPARE(QImage(picture).convertToFormat(QImage::Format_RGB32), window_->ImagePaint.Picture());

    // The same file as the tool's for the same board.
    const QString toolPicture = PathOf(QStringLiteral("tool.png"));
    QProcess tool;
    tool.start(QStringLiteral(VANTREL_CLI_EXECUTABLE),
        {QStringLiteral("--png"), toolPicture, PathOf(QStringLiteral("maze.txt"))});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    // Compares the bytes and not just the pixels: window and tool must write the same PNG for the
    // same board.
    QCOMPARE(ReadFile(picture), ReadFile(toolPicture));

    window_->CopyPicture();
    QCOMPARE(
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), window_->ImagePaint.Picture());

    // The folder does not exist, so the write has to fail. The error names the file.
    dialogs_->SavePaths = {PathOf(QStringLiteral("nowhere/maze.png"))};
    window_->Files().ExportPicture();
    QCOMPARE(dialogs_->Errors.size(), 1);
    QVERIFY(dialogs_->Errors.front().contains(QStringLiteral("„maze.png“")));
}

void TestMovePlateFile::helpListsTheCtrlStroke()
{
    window_->ShowHelp();
    QCOMPARE(dialogs_->Help.size(), 1);
    // The help and the tool tip must be one text, so a key described in one of them cannot be
    // missing from the other.
    QCOMPARE(dialogs_->Help.front(), window_->GroupBox1.toolTip());
    for (const char* rule :
        {"Strg + linke Maustaste", "Strg+O", "Strg+S", "Strg+E", "Strg+C", "F1", "V:", "N:", "P:", "Esc:", "L:"})
        QVERIFY2(dialogs_->Help.front().contains(QLatin1String(rule)), rule);
}

// The keys, pressed in the window, call the same actions.
void TestMovePlateFile::keysReachTheActions()
{
    const QString path = WriteMaze(QStringLiteral("maze.txt"));
    dialogs_->OpenPaths = {path};
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(QString::fromStdString(window_->Files().Document().Path()), path);
    // The change makes the next check meaningful, since an untouched board would be unmodified
    // even if Ctrl+S did nothing.
    PaintWall(QStringLiteral("1:1"));
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window_->Files().Document().Modified());
    dialogs_->SavePaths = {PathOf(QStringLiteral("other.txt"))};
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window_->Files().Document().Name(), "other.txt");
    dialogs_->SavePaths = {PathOf(QStringLiteral("shot.png"))};
    QTest::keyClick(window_.get(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(QFile::exists(PathOf(QStringLiteral("shot.png"))));
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QCOMPARE(dialogs_->Help.size(), 1);
    // Three dialogs for five strokes: Ctrl+S went to the known file and F1 asks nothing, so
    // neither adds an entry.
    QCOMPARE(dialogs_->Asked, (QStringList{QStringLiteral("open"), QStringLiteral("save"), QStringLiteral("picture")}));
}

// fresh tells whether the default board is shown afterwards. Only a changed board that belongs to
// a file leads to a question; the other rows give -1 and expect an empty list.
void TestMovePlateFile::newBoard_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer"); // -1: no question
    QTest::addColumn<bool>("fresh");
    QTest::newRow("default board changed") << false << true << -1 << true;
    QTest::newRow("file unchanged") << true << false << -1 << true;
    QTest::newRow("changes saved") << true << true << int(TSaveAnswer::Save) << true;
    QTest::newRow("changes discarded") << true << true << int(TSaveAnswer::Discard) << true;
    QTest::newRow("cancelled") << true << true << int(TSaveAnswer::Cancel) << false;
}

// Ctrl+N asks as opening does; the fresh board belongs to no file, and
// undoing it brings the board before it back.
void TestMovePlateFile::newBoard()
{
    QFETCH(bool, fromFile);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, fresh);
    const QString path = WriteMaze(QStringLiteral("maze.txt"));
    // Taken while the new window still shows the default board, before a file is opened or a wall
    // painted.
    const std::string defaultBoard = WriteBoard(Board(), TPathMarks::Omitted);
    if (fromFile)
        QVERIFY(window_->Files().OpenBoardFile(path));
    if (changed)
        PaintWall(QStringLiteral("1:1"));
    // Taken after the change, so undoing the new board must bring back the painted wall too, even
    // where the changes were discarded.
    const std::string before = WriteBoard(Board(), TPathMarks::Omitted);
    const QString titleBefore = window_->windowTitle();
    if (answer >= 0)
        dialogs_->Answers = {TSaveAnswer(answer)};

    QTest::keyClick(window_.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(dialogs_->Asked, answer >= 0 ? QStringList{QStringLiteral("save changes? maze.txt")} : QStringList());
    QCOMPARE(WriteBoard(Board(), TPathMarks::Omitted), fresh ? defaultBoard : before);
    QCOMPARE(window_->windowTitle(), fresh ? QStringLiteral("Vantrel Pathfinding") : titleBefore);
    // The file keeps its old text unless the answer was Save; -1 stands for no question and leaves
    // it alone as well.
    QCOMPARE(ReadFile(path) == MazeText(), answer != int(TSaveAnswer::Save));
    QVERIFY(window_->Model().Search.PathFound);
    QVERIFY(ImageShowsBitmap(*window_));
    // A cancelled Ctrl+N made no new board, so there is no such step to undo.
    if (!fresh)
        return;
    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(WriteBoard(Board(), TPathMarks::Omitted), before);
    QVERIFY(ImageShowsBitmap(*window_));
}

// An opened or dropped board is one step; the title's mark follows the
// board against the file last opened.
// Each step brings back the file its board belonged to: the title names
// it, and the star compares the board with what that file holds.
void TestMovePlateFile::undoGoesBackOverOpenedBoards()
{
    const QString maze = WriteMaze(QStringLiteral("maze.txt"));
    const QString corners = PathOf(QStringLiteral("corners.txt"));
    QVERIFY(WriteFile(corners, QByteArray::fromStdString(BoardText({.Start = {0, 0}, .Goal = {32, 53}}))));
    const QString mazeTitle = QStringLiteral("maze.txt") + Dash + QStringLiteral("Vantrel Pathfinding");
    const QString cornersTitle = QStringLiteral("corners.txt") + Dash + QStringLiteral("Vantrel Pathfinding");
    QVERIFY(window_->Files().OpenBoardFile(maze));
    PaintWall(QStringLiteral("1:1"));
    dialogs_->Answers = {TSaveAnswer::Discard};
    // By now there are three steps: opening the maze, painting 1:1 and opening the corners. The
    // undos below take them back one at a time.
    window_->Files().OpenDroppedFile(corners);
    QCOMPARE(window_->windowTitle(), cornersTitle);

    const auto undo = [this] { QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier); };
    undo();
    QCOMPARE(Board().CellRef(1, 1).State(), StateWall);
    QCOMPARE(QString::fromStdString(PlaceText(PlaceOf(Board().StartCell))), QStringLiteral("2:3"));
    // The maze is back with its painted wall, which its file does not have, hence the star.
    QCOMPARE(window_->windowTitle(), QStringLiteral("*") + mazeTitle);
    undo();
    QCOMPARE(Board().CellRef(1, 1).State(), StateFree);
    QCOMPARE(QString::fromStdString(PlaceText(PlaceOf(Board().StartCell))), QStringLiteral("2:3"));
    // Without the wall the board equals the file again, so the star is gone although nothing was
    // saved.
    QCOMPARE(window_->windowTitle(), mazeTitle);
    undo();
    // The third undo reaches the default board, whose start is at 20:5 and which has no file.
    QCOMPARE(QString::fromStdString(PlaceText(PlaceOf(Board().StartCell))), QStringLiteral("20:5"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Vantrel Pathfinding"));
    QVERIFY(!window_->Files().Document().HasFile());
    QVERIFY(ImageShowsBitmap(*window_));

    QTest::keyClick(window_.get(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(window_.get(), Qt::Key_Y, Qt::ControlModifier);
    // Two redos lead over the opened maze to the painted wall.
    QCOMPARE(window_->windowTitle(), QStringLiteral("*") + mazeTitle);
    // Ctrl+Shift+Z goes forward like Ctrl+Y, here over the last step to the corners.
    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window_->windowTitle(), cornersTitle);
    QCOMPARE(QString::fromStdString(PlaceText(PlaceOf(Board().StartCell))), QStringLiteral("0:0"));
    QVERIFY(ImageShowsBitmap(*window_));
    // The single question came from dropping the second file. Undo and redo change the document's
    // file without asking, since the steps keep the boards.
    QCOMPARE(dialogs_->Asked, QStringList{QStringLiteral("save changes? maze.txt")});
}

// The report's case: Ctrl+N, then Ctrl+Z gives the opened board back with
// its file, and an edit of it is asked about on closing.
void TestMovePlateFile::undoingANewBoardBringsItsFileBack()
{
    const QString maze = WriteMaze(QStringLiteral("maze.txt"));
    QVERIFY(window_->Files().OpenBoardFile(maze));
    QTest::keyClick(window_.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Vantrel Pathfinding"));
    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window_->windowTitle(), QStringLiteral("maze.txt") + Dash + QStringLiteral("Vantrel Pathfinding"));
    QCOMPARE(QString::fromStdString(window_->Files().Document().Path()), maze);

    // The edit shows that the document is truly tied to the file again: a board without one would
    // close without a question.
    PaintWall(QStringLiteral("1:1"));
    dialogs_->Answers = {TSaveAnswer::Cancel};
    QVERIFY(!window_->close());
    QCOMPARE(dialogs_->Asked, QStringList{QStringLiteral("save changes? maze.txt")});
    // A board that belongs to a file is not put aside as the kept board, and here the closing was
    // cancelled as well.
    QVERIFY(!QFile::exists(TBoardFiles::KeptBoardPath()));
}

// A save changes what every step of that file compares with: undoing to
// the saved board leaves nothing to save.
void TestMovePlateFile::undoComparesWithTheSavedFile()
{
    const QString maze = WriteMaze(QStringLiteral("maze.txt"));
    QVERIFY(window_->Files().OpenBoardFile(maze));
    PaintWall(QStringLiteral("1:1"));
    QVERIFY(window_->Files().SaveBoard());
    PaintWall(QStringLiteral("2:2"));
    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
    // Undo took back 2:2 and left 1:1, which is just what the file has held since the save.
    QVERIFY(!window_->Files().Document().Modified());
    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
    // Now 1:1 is gone too, but the file still has it. The comparison is with the saved content,
    // not with the board as it was opened.
    QVERIFY(window_->Files().Document().Modified());
}

// Walls drawn on a fresh window are kept without a question on closing;
// the next window starts with the default board and brings them back as
// one step to undo. The default board itself is not kept.
void TestMovePlateFile::handDrawnBoardIsKeptOnClosing()
{
    const QString kept = TBoardFiles::KeptBoardPath();
    QCOMPARE(kept, PathOf(QStringLiteral("state/vantrel/kept-board.txt")));
    // The window from init shows the untouched default board, so closing it must leave no file
    // behind.
    QVERIFY(window_->close());
    QVERIFY2(!QFile::exists(kept), "the default board is not kept");

    TMovePlate drawing;
    auto dialogs = std::make_unique<TScriptedDialogs>();
    // The window takes over the dialogs in the next line; this reference stays valid while drawing
    // lives.
    TScriptedDialogs& asked = *dialogs;
    drawing.Files().SetDialogs(std::move(dialogs));
    drawing.show();
    QVERIFY(QTest::qWaitForWindowExposed(&drawing));
    drawing.Timer1.blockSignals(true);
    TWindowDriver driver(drawing);
    // A stroke with the button held, from 3:3 to 3:9, with a tick after each move so that both
    // positions are taken in.
    QCOMPARE(driver.Play(QStringLiteral("move 16,16; press M 3:3; move 3:3; tick; move 3:9; tick; release M 3:9")),
        QString());
    const std::string drawn = WriteBoard(drawing.Model().Board, TPathMarks::Omitted);
    QVERIFY(drawing.close());
    // Keeping the board happens silently: no question about changes and no save dialog.
    QCOMPARE(asked.Asked, QStringList());
    QCOMPARE(ReadFile(kept), QByteArray::fromStdString(drawn));

    TMovePlate next;
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    // The new window starts with the default board, whose wall covers rows 10 to 30 of column 30,
    // and not with the kept one.
    QVERIFY(WallPlaces(next.Model().Board) == ParsePlaces("10-30:30"));
    QTest::keyClick(next.windowHandle(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(WriteBoard(next.Model().Board, TPathMarks::Omitted), drawn);
    // The file that held the kept board does not become the document's file, so the title stays
    // plain.
    QCOMPARE(next.windowTitle(), QStringLiteral("Vantrel Pathfinding"));
    QVERIFY(ImageShowsBitmap(next));
    QTest::keyClick(next.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(WallPlaces(next.Model().Board) == ParsePlaces("10-30:30"));
    // Bringing the board back was a single step. After one undo nothing is left to take back.
    QVERIFY(!next.Model().CanUndo());
}

// Without a kept board the key says so and changes nothing.
void TestMovePlateFile::noKeptBoardIsSaid()
{
    // The state folder lies in this test's new temporary folder, so no board can have been kept
    // there yet.
    window_->Files().RestoreKeptBoard();
    QCOMPARE(dialogs_->Errors.size(), 1);
    QVERIFY(!window_->Model().CanUndo());
}

// The @ in a message stands for the path of the board, which is known only when the test runs.
// Empty content means that no file is written.
void TestMovePlateFile::commandLineBoard_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("wrong size") << QByteArray(
        "S.G\n") << QByteArray("vantrel: @: the board has 1 x 3 cells; only boards of 33 x 54 cells fit\n");
    QTest::newRow("unreadable") << QByteArray("S.G\n#x#\n")
                                << QByteArray("vantrel: @:2:2: unknown character 'x' (a board uses . # S G X s g)\n");
    QTest::newRow("missing") << QByteArray() << QByteArray("vantrel: @: cannot open: No such file or directory\n");
    QTest::newRow("Moving AI map") << QByteArray("type octile\nheight 2\nwidth 3\nmap\n..@\n...\n")
                                   << QByteArray(
                                          "vantrel: @: a Moving AI map of 2 x 3 cells; the window takes boards "
                                          "of 33 x 54 cells, and vantrel-cli searches and draws maps (vantrel-cli "
                                          "MAP --start ROW,COLUMN --goal ROW,COLUMN --png FILE)\n");
}

// Refused before anything of Qt starts: without any display the status is
// still the board's 2, not the missing display's 1.
void TestMovePlateFile::commandLineBoard()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, message);
    const QString path = PathOf(QStringLiteral("board.txt"));
    if (!content.isEmpty())
        QVERIFY(WriteFile(path, content));
    // The child gets a copy of the environment without the display settings, while the test's own
    // window keeps its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VANTREL_EXECUTABLE), {path});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    // The whole error output is compared, so a further message, such as one about the missing
    // display, would fail the test.
    QCOMPARE(program.readAllStandardError(), QByteArray(message).replace('@', QFile::encodeName(path)));
}

// vantrel <(make-board) reads the pipe, and says that it waits for it.
void TestMovePlateFile::commandLineBoardFromALatePipe()
{
    const QString pipe = PathOf(QStringLiteral("pipe.txt"));
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VANTREL_EXECUTABLE), {pipe});
    QVERIFY(program.waitForStarted());
    // Waits half a second longer than the program does before its notice, so the notice is due
    // before a writer appears.
    QTest::qSleep(int(WaitNoticeDelay.count()) + 500);

    // Opening a pipe for writing without blocking fails at once if nobody reads from it. Success
    // therefore proves that the program is already waiting at the other end.
    const int writer = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY2(writer >= 0, "the program does not hold the pipe open for reading");
    // Four bytes: three cells and the line end, without the literal's closing null.
    QVERIFY(write(writer, "S.G\n", 4) == 4);
    // The reader sees the end of the file once the last writer has closed the pipe, so without
    // this the program would go on waiting for more.
    close(writer);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
    const QByteArray name = QFile::encodeName(pipe);
    // Both lines are expected in this order: first the notice, then the refusal of the board with
    // 1 x 3 cells.
    QCOMPARE(program.readAllStandardError(),
        "vantrel: waiting for " + name + "\nvantrel: " + name
            + ": the board has 1 x 3 cells; only boards of 33 x 54 cells fit\n");
}

} // namespace vantrel

// The class with Q_OBJECT is defined in this source file, so the generated code has to be included
// here as well.
QTEST_MAIN(vantrel::TestMovePlateFile)
#include "MovePlateFileTest.moc"
