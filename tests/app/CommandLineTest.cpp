/*
 * Runs the built program as a child process and checks its exit status and messages for many
 * command lines. The helpers take the display variables away, so an accepted command line stops at
 * the display check with status 1, while bad usage or a board that cannot be opened ends with 2.
 * Where a test has a slot of the same name ending in _data, that slot fills a table and the test
 * runs once for each row. The last test is the other way round: its programs must keep running.
 */
#include "ChildProcess.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <utility>

namespace vantrel {

using testing_support::CurrentEnvironment;
using testing_support::RunToEnd;
using testing_support::TChildProcess;
using testing_support::TEnvironment;
using testing_support::TLaunch;
using testing_support::TRunResult;
using testing_support::TStreamTo;
using testing_support::WithoutVariable;
using testing_support::WithVariable;

namespace {

// Compared character by character with the program's error output, so a change to the program's
// usage text has to be made here as well.
constexpr const char* Usage
    = "usage: vantrel [--zoom N] [--language de|en] [BOARD] [Qt options, such as -platform NAME]\n"
      "       vantrel -h | --help | --version\n";

using TVariables = std::vector<std::pair<std::string, std::string>>;

// Without a display, or with only the variables given: an accepted command
// line ends at the display check (status 1), before any window.
TLaunch LaunchWithoutDisplay(const QStringList& arguments, const TVariables& variables = {})
{
    TEnvironment environment = CurrentEnvironment();
    // Removed first and set afterwards, so a test can give one of these four its own value,
    // whatever the environment of the test run holds.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment = WithoutVariable(std::move(environment), name);
    for (const auto& [name, value] : variables)
        environment = WithVariable(std::move(environment), name, value);
    // By convention the first argument is the program's own name, so the list starts with the path
    // and the tested arguments follow.
    std::vector<std::string> argv{VANTREL_EXECUTABLE};
    for (const QString& argument : arguments)
        argv.push_back(argument.toStdString());
    return {.Path = VANTREL_EXECUTABLE,
        .Arguments = argv,
        .Environment = environment,
        .Output = TStreamTo::Pipe,
        .Errors = TStreamTo::Pipe};
}

TRunResult RunWithoutDisplay(const QStringList& arguments, const TVariables& variables = {})
{
    // A program that got as far as a window would not end by itself. The limit turns that into
    // TimedOut, which the tests check before the exit status.
    return RunToEnd(LaunchWithoutDisplay(arguments, variables), std::chrono::seconds(30));
}

// A socket file whose listener is gone, as a compositor that crashed leaves
// it: it exists, but refuses every connection.
void LeaveDeadSocket(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and at most its size less one is copied, so the path stays
    // zero-terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(socketFd >= 0);
    // Binding creates the socket file. Without a call to listen nothing accepts connections, and
    // closing the descriptor leaves the file in place.
    QCOMPARE(bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(socketFd);
}

} // namespace

// The window's own options are few; Qt's pass to Qt with their values,
// and anything else is refused before a window is tried.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests, apart from those ending in _data, which it calls
    // for the rows of the test they are named after.
    void unknownOptionsAreRefused_data();
    void unknownOptionsAreRefused();
    void qtOptionsPassWithTheirValues_data();
    void qtOptionsPassWithTheirValues();
    void zoomTakesOneToFour_data();
    void zoomTakesOneToFour();
    void zoomValueIsNoBoard();
    void optionsEndAtTwoDashes_data();
    void optionsEndAtTwoDashes();
    void languageIsChecked_data();
    void languageIsChecked();
    void chosenPlatformNeedsItsDisplay_data();
    void chosenPlatformNeedsItsDisplay();
    void platformsWithoutDisplayStart();
};

void TestCommandLine::unknownOptionsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("unknown");
    QTest::newRow("alone") << QStringList{"--bogus"} << "--bogus";
    QTest::newRow("with a value") << QStringList{"--start=3,3"} << "--start=3,3";
    // "offscreen" belongs to -platform and -reverse takes no value, so the first argument left to
    // refuse is "-x".
    QTest::newRow("after Qt's options") << QStringList{"-platform", "offscreen", "-reverse", "-x"} << "-x";
    // The option is reported although a board follows it, so the message is about "-b" and not
    // about opening board.txt.
    QTest::newRow("before a board") << QStringList{"-b", "board.txt"} << "-b";
    QTest::newRow("a dash alone") << QStringList{"-"} << "-";
    QTest::newRow("platform joined, which Qt does not read")
        << QStringList{"-platform=offscreen"} << "-platform=offscreen";
}

void TestCommandLine::unknownOptionsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, unknown);
    const TRunResult program = RunWithoutDisplay(arguments);
    QVERIFY(!program.TimedOut);
    QCOMPARE(program.ExitCode, 2);
    // A refusal writes to the error stream alone.
    QCOMPARE(QString::fromStdString(program.Out), QString());
    QCOMPARE(QString::fromStdString(program.Err), "vantrel: unknown option '" + unknown + "'\n" + Usage);
}

void TestCommandLine::qtOptionsPassWithTheirValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("platform") << QStringList{"-platform", "xcb"};
    QTest::newRow("two dashes") << QStringList{"--platform", "xcb", "--reverse"};
    // "--title", "-10+20" and "-s" have to be taken as the values of the options before them. Read
    // as options of their own, they would be refused with status 2.
    QTest::newRow("values that look like options")
        << QStringList{"-qwindowtitle", "--title", "-qwindowgeometry", "-10+20", "-session", "-s"};
    QTest::newRow("X11's") << QStringList{
        "-display", ":0", "-geometry", "800x600", "-name", "n", "-nograb", "-dograb", "-sync"};
    // A style can be given joined with '=' or as the next argument, and both forms appear in one
    // command line.
    QTest::newRow("styles") << QStringList{
        "-style", "fusion", "-style=fusion", "-stylesheet=a.qss", "-stylesheet", "b.qss"};
    // Values such as "/p" and "i.png" do not look like options. If they were not taken along with
    // their options, they would count as boards and the program would end with 2.
    QTest::newRow("others") << QStringList{"-platformpluginpath", "/p", "-platformtheme", "t", "-plugin", "p",
        "-qwindowicon", "i.png", "-widgetcount", "-qmljsdebugger=port:1234"};
}

void TestCommandLine::qtOptionsPassWithTheirValues()
{
    QFETCH(QStringList, arguments);
    const TRunResult program = RunWithoutDisplay(arguments);
    QVERIFY(!program.TimedOut);
    // Status 1 together with the display message shows that the whole command line was accepted,
    // since a refused argument ends with 2.
    QCOMPARE(program.ExitCode, 1);
    QVERIFY2(QString::fromStdString(program.Err).contains("no display found"), program.Err.c_str());
}

// A refused value ends as an unknown option does; an accepted one reaches
// the display check.
void TestCommandLine::zoomTakesOneToFour_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal");
    // The common start of the refusals. A row adds the value in quotes where there is one to name.
    const QString range = QStringLiteral("vantrel: --zoom takes 1 to 4 in steps of a quarter (1, 1.25, 1.5, ...)");
    QTest::newRow("1") << QStringList{"--zoom", "1"} << QString();
    QTest::newRow("4 joined") << QStringList{"--zoom=4"} << QString();
    QTest::newRow("among Qt's options") << QStringList{"-platform", "xcb", "--zoom", "3", "-reverse"} << QString();
    // The valid 2 that comes later does not make up for the 9: the first value is refused all the
    // same.
    QTest::newRow("each is checked") << QStringList{"--zoom", "9", "--zoom", "2"} << range + ", not '9'";
    QTest::newRow("0") << QStringList{"--zoom", "0"} << range + ", not '0'";
    QTest::newRow("5 joined") << QStringList{"--zoom=5"} << range + ", not '5'";
    QTest::newRow("a quarter step") << QStringList{"--zoom", "1.75"} << QString();
    // In quarters, 1.75 is 7 steps, but 1.3 is 5.2 and so falls between two of them.
    QTest::newRow("a fraction between steps") << QStringList{"--zoom", "1.3"} << range + ", not '1.3'";
    // 4.25 is a whole 17 quarters, so it is the upper limit that refuses it, not the step.
    QTest::newRow("beyond 4") << QStringList{"--zoom=4.25"} << range + ", not '4.25'";
    QTest::newRow("a word") << QStringList{"--zoom", "gross"} << range + ", not 'gross'";
    // With no value, or an empty one, there is nothing to quote and the message ends after the
    // range.
    QTest::newRow("nothing after it") << QStringList{"--zoom"} << range;
    QTest::newRow("empty joined") << QStringList{"--zoom="} << range;
}

void TestCommandLine::zoomTakesOneToFour()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    const TRunResult program = RunWithoutDisplay(arguments);
    QVERIFY(!program.TimedOut);
    // An empty refusal marks a row whose value is accepted.
    if (refusal.isEmpty()) {
        QCOMPARE(program.ExitCode, 1);
        QVERIFY2(QString::fromStdString(program.Err).contains("no display found"), program.Err.c_str());
        return;
    }
    QCOMPARE(program.ExitCode, 2);
    QCOMPARE(QString::fromStdString(program.Out), QString());
    QCOMPARE(QString::fromStdString(program.Err), refusal + "\n" + Usage);
}

// The value after --zoom is taken by the option, not read as the board.
void TestCommandLine::zoomValueIsNoBoard()
{
    const TRunResult program = RunWithoutDisplay({"--zoom", "2", "no-such-board.txt"});
    QVERIFY(!program.TimedOut);
    QCOMPARE(program.ExitCode, 2);
    // Had "2" been read as a board, there would be two names and the complaint would be about
    // their number. The message names the missing file instead, so the zoom value was taken.
    QVERIFY2(QString::fromStdString(program.Err).startsWith("vantrel: no-such-board.txt"), program.Err.c_str());
}

void TestCommandLine::optionsEndAtTwoDashes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a board that looks like an option")
        << QStringList{"--", "-x"} << "vantrel: -x: cannot open: No such file or directory";
    // "--help" is looked for as a file here, so no help is printed and the program fails to open
    // it.
    QTest::newRow("the program's own option")
        << QStringList{"--", "--help"} << "vantrel: --help: cannot open: No such file or directory";
    // The first "--" ends the options and the second is already a name, so the program tries to
    // open a file called "--".
    QTest::newRow("options before it count")
        << QStringList{"--zoom", "2", "--", "--"} << "vantrel: --: cannot open: No such file or directory";
    // Names before and after the "--" are counted together: a.txt and -b make 2.
    QTest::newRow("names on both sides") << QStringList{"a.txt", "--", "-b"} << "vantrel: one board at most, not 2";
}

// After "--" every argument is a name, as for other programs.
void TestCommandLine::optionsEndAtTwoDashes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    const TRunResult program = RunWithoutDisplay(arguments);
    QVERIFY(!program.TimedOut);
    QCOMPARE(program.ExitCode, 2);
    QCOMPARE(QString::fromStdString(program.Out), QString());
    // The usage text does not follow these messages, unlike those for an unknown option or a bad
    // value.
    QCOMPARE(QString::fromStdString(program.Err), refusal + "\n");
}

void TestCommandLine::languageIsChecked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("known");
    QTest::newRow("en") << QStringList{"--language", "en"} << true;
    QTest::newRow("de after =") << QStringList{"--language=de"} << true;
    // The language is accepted, but b.txt is not there to be opened, so this row ends with 2
    // although it is marked as known.
    QTest::newRow("beside Qt's options and a board")
        << QStringList{"-platform", "offscreen", "--language", "en", "b.txt"} << true;
    QTest::newRow("another language") << QStringList{"--language", "fr"} << false;
    // The names are matched by case, so "EN" is not "en".
    QTest::newRow("upper case") << QStringList{"--language=EN"} << false;
    QTest::newRow("empty") << QStringList{"--language="} << false;
    QTest::newRow("no value") << QStringList{"--language"} << false;
}

// A known language goes on to the board and the display; any other value
// is bad usage, before the board is read.
void TestCommandLine::languageIsChecked()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, known);
    const TRunResult program = RunWithoutDisplay(arguments);
    QVERIFY(!program.TimedOut);
    if (known) {
        // With a board named, the program fails on opening it, before the display check that ends
        // the other known rows with 1.
        QCOMPARE(program.ExitCode, arguments.contains("b.txt") ? 2 : 1);
        return;
    }
    QCOMPARE(program.ExitCode, 2);
    // The same message stands for a wrong, an empty and a missing value, and it does not quote the
    // value.
    QCOMPARE(QString::fromStdString(program.Err),
        QStringLiteral("vantrel: --language takes de (German) or en (English)\n") + Usage);
}

// The platform is the command line's, else QT_QPA_PLATFORM's, else Wayland
// and X; each that needs a display is refused in one line when its display
// is not there.
void TestCommandLine::chosenPlatformNeedsItsDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A flat list in which each variable's name is followed by its value. "DEAD" stands for the
    // path of the dead socket, which is known only once the test runs.
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("message");
    const QString none = "vantrel: no display found (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)\n";
    // Wayland looks up a plain display name in XDG_RUNTIME_DIR, and the test's fresh directory
    // holds no socket of this name.
    QTest::newRow("Wayland display that is not there") << QStringList() << QStringList{"WAYLAND_DISPLAY", "wayland-79"}
                                                       << "vantrel: cannot open the display wayland-79\n";
    QTest::newRow("Wayland socket left behind")
        << QStringList() << QStringList{"WAYLAND_DISPLAY", "DEAD"} << "vantrel: cannot open the display DEAD\n";
    QTest::newRow("X without DISPLAY") << QStringList() << QStringList{"QT_QPA_PLATFORM", "xcb"} << none;
    // The list names X first, in capitals and with a parameter after the colon, and still ends
    // with the message for a missing display.
    QTest::newRow("X first in a list") << QStringList() << QStringList{"QT_QPA_PLATFORM", "XCB:a=1;wayland"} << none;
    // Had the variable won, the offscreen platform would have started without a display and kept
    // running.
    QTest::newRow("command line over the variable")
        << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM", "offscreen"} << none;
    QTest::newRow("Wayland named on the command line")
        << QStringList{"--platform", "wayland-egl"} << QStringList() << none;
    // The session type alone names no display to connect to.
    QTest::newRow("Wayland session") << QStringList() << QStringList{"XDG_SESSION_TYPE", "wayland"} << none;
    // "-platform" is the title's value here, so "-reverse" must not be taken for a platform's
    // name.
    QTest::newRow("-platform as another option's value")
        << QStringList{"-title", "-platform", "-reverse"} << QStringList() << none;
}

void TestCommandLine::chosenPlatformNeedsItsDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QString, message);
    // Each row gets its own directory, which is removed with the socket in it when the row ends.
    QTemporaryDir runtimeDir;
    QVERIFY(runtimeDir.isValid());
    const std::string deadSocket = runtimeDir.filePath("dead").toStdString();
    LeaveDeadSocket(deadSocket);
    TVariables environment{{"XDG_RUNTIME_DIR", runtimeDir.path().toStdString()}};
    // Steps over pairs: four entries give i = 0 and i = 2, and an empty list adds nothing to
    // XDG_RUNTIME_DIR.
    for (qsizetype i = 0; i + 1 < variables.size(); i += 2)
        environment.emplace_back(
            variables[i].toStdString(), variables[i + 1] == "DEAD" ? deadSocket : variables[i + 1].toStdString());
    const TRunResult program = RunWithoutDisplay(arguments, environment);
    QVERIFY(!program.TimedOut);
    QCOMPARE(program.ExitCode, 1);
    // The expected message gets the real socket path in the same way as the environment did.
    QCOMPARE(QString::fromStdString(program.Err), QString(message).replace("DEAD", QString::fromStdString(deadSocket)));
}

// Platforms that draw without a display server go on to the window, which
// is still open after a while.
void TestCommandLine::platformsWithoutDisplayStart()
{
    // The third start puts the command line above a variable that names X. The fourth lists
    // Wayland first, which has no display here, so the program has to go on to offscreen.
    const std::vector<std::pair<QStringList, TVariables>> starts{
        {{"-platform", "offscreen"}, {}},
        {{"--platform", "minimal", "--zoom", "2"}, {}},
        {{"-platform", "offscreen"}, {{"QT_QPA_PLATFORM", "xcb"}}},
        {{}, {{"QT_QPA_PLATFORM", "wayland;offscreen:size=900x700"}}},
    };
    std::vector<std::unique_ptr<TChildProcess>> programs;
    // All programs are started before the wait, so a single pause of two seconds serves the four
    // of them.
    for (const auto& [arguments, variables] : starts)
        programs.push_back(std::make_unique<TChildProcess>(LaunchWithoutDisplay(arguments, variables)));
    QTest::qWait(2000);
    // The programs are in the order of starts, so the same index gives the arguments to show for
    // one that ended early.
    for (std::size_t i = 0; i < programs.size(); ++i)
        QVERIFY2(!programs[i]->HasExited(), qPrintable(starts[i].first.join(' ')));
}

} // namespace vantrel

// Supplies main with a Qt application for the test class. The .moc file is included below because
// the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(vantrel::TestCommandLine)
#include "CommandLineTest.moc"
