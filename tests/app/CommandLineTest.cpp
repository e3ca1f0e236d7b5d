#include "ChildProcess.h"

#include <QTest>

#include <chrono>

namespace vantrel {

using testing_support::CurrentEnvironment;
using testing_support::RunToEnd;
using testing_support::TEnvironment;
using testing_support::TRunResult;
using testing_support::TStreamTo;
using testing_support::WithoutVariable;

namespace {

constexpr const char* Usage
    = "usage: vantrel [--zoom N] [--language de|en] [BOARD] [Qt options, such as -platform NAME]\n"
      "       vantrel -h | --help | --version\n";

// Without a display: an accepted command line ends at the display check
// (status 1), before any window.
TRunResult RunWithoutDisplay(const QStringList& arguments)
{
    TEnvironment environment = CurrentEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment = WithoutVariable(std::move(environment), name);
    std::vector<std::string> argv{VANTREL_EXECUTABLE};
    for (const QString& argument : arguments)
        argv.push_back(argument.toStdString());
    return RunToEnd({.Path = VANTREL_EXECUTABLE,
                        .Arguments = argv,
                        .Environment = environment,
                        .Output = TStreamTo::Pipe,
                        .Errors = TStreamTo::Pipe},
        std::chrono::seconds(30));
}

} // namespace

// The window's own options are few; Qt's pass to Qt with their values,
// and anything else is refused before a window is tried.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void unknownOptionsAreRefused_data();
    void unknownOptionsAreRefused();
    void qtOptionsPassWithTheirValues_data();
    void qtOptionsPassWithTheirValues();
    void zoomTakesOneToFour_data();
    void zoomTakesOneToFour();
    void zoomValueIsNoBoard();
    void languageIsChecked_data();
    void languageIsChecked();
};

void TestCommandLine::unknownOptionsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("unknown");
    QTest::newRow("alone") << QStringList{"--bogus"} << "--bogus";
    QTest::newRow("with a value") << QStringList{"--start=3,3"} << "--start=3,3";
    QTest::newRow("after Qt's options") << QStringList{"-platform", "offscreen", "-reverse", "-x"} << "-x";
    QTest::newRow("before a board") << QStringList{"-b", "board.txt"} << "-b";
    QTest::newRow("a dash alone") << QStringList{"-"} << "-";
}

void TestCommandLine::unknownOptionsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, unknown);
    const TRunResult program = RunWithoutDisplay(arguments);
    QVERIFY(!program.TimedOut);
    QCOMPARE(program.ExitCode, 2);
    QCOMPARE(QString::fromStdString(program.Out), QString());
    QCOMPARE(QString::fromStdString(program.Err), "vantrel: unknown option '" + unknown + "'\n" + Usage);
}

void TestCommandLine::qtOptionsPassWithTheirValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("platform") << QStringList{"-platform", "offscreen"};
    QTest::newRow("two dashes") << QStringList{"--platform", "offscreen", "--reverse"};
    QTest::newRow("values that look like options")
        << QStringList{"-qwindowtitle", "--title", "-qwindowgeometry", "-10+20", "-session", "-s"};
    QTest::newRow("X11's") << QStringList{
        "-display", ":0", "-geometry", "800x600", "-name", "n", "-nograb", "-dograb", "-sync"};
    QTest::newRow("styles") << QStringList{
        "-style", "fusion", "-style=fusion", "-stylesheet=a.qss", "-stylesheet", "b.qss"};
    QTest::newRow("others") << QStringList{"-platformpluginpath", "/p", "-platformtheme", "t", "-plugin", "p",
        "-qwindowicon", "i.png", "-widgetcount", "-qmljsdebugger=port:1234"};
}

void TestCommandLine::qtOptionsPassWithTheirValues()
{
    QFETCH(QStringList, arguments);
    const TRunResult program = RunWithoutDisplay(arguments);
    QVERIFY(!program.TimedOut);
    QCOMPARE(program.ExitCode, 1);
    QVERIFY2(QString::fromStdString(program.Err).contains("no display found"), program.Err.c_str());
}

// A refused value ends as an unknown option does; an accepted one reaches
// the display check.
void TestCommandLine::zoomTakesOneToFour_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal");
    const QString range = QStringLiteral("vantrel: --zoom takes a whole number from 1 to 4");
    QTest::newRow("1") << QStringList{"--zoom", "1"} << QString();
    QTest::newRow("4 joined") << QStringList{"--zoom=4"} << QString();
    QTest::newRow("among Qt's options") << QStringList{"-platform", "offscreen", "--zoom", "3", "-reverse"}
                                        << QString();
    QTest::newRow("each is checked") << QStringList{"--zoom", "9", "--zoom", "2"} << range + ", not '9'";
    QTest::newRow("0") << QStringList{"--zoom", "0"} << range + ", not '0'";
    QTest::newRow("5 joined") << QStringList{"--zoom=5"} << range + ", not '5'";
    QTest::newRow("a fraction") << QStringList{"--zoom", "1.5"} << range + ", not '1.5'";
    QTest::newRow("a word") << QStringList{"--zoom", "gross"} << range + ", not 'gross'";
    QTest::newRow("nothing after it") << QStringList{"--zoom"} << range;
    QTest::newRow("empty joined") << QStringList{"--zoom="} << range;
}

void TestCommandLine::zoomTakesOneToFour()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    const TRunResult program = RunWithoutDisplay(arguments);
    QVERIFY(!program.TimedOut);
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
    QVERIFY2(QString::fromStdString(program.Err).startsWith("vantrel: no-such-board.txt"), program.Err.c_str());
}

void TestCommandLine::languageIsChecked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("known");
    QTest::newRow("en") << QStringList{"--language", "en"} << true;
    QTest::newRow("de after =") << QStringList{"--language=de"} << true;
    QTest::newRow("beside Qt's options and a board")
        << QStringList{"-platform", "offscreen", "--language", "en", "b.txt"} << true;
    QTest::newRow("another language") << QStringList{"--language", "fr"} << false;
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
        QCOMPARE(program.ExitCode, arguments.contains("b.txt") ? 2 : 1);
        return;
    }
    QCOMPARE(program.ExitCode, 2);
    QCOMPARE(QString::fromStdString(program.Err),
        QStringLiteral("vantrel: --language takes de (German) or en (English)\n") + Usage);
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestCommandLine)
#include "CommandLineTest.moc"
