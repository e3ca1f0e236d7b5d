/*
 * Checks that a temporary file stays out of sight until it is moved into place, and that nothing
 * of it remains when it is dropped or when a signal ends the process. The fixture opens its folder
 * as a descriptor, Fill creates and writes the file, and Entries then shows what stands in the
 * folder. The signal cases run in a child process, and the parent compares the folder once that
 * child has ended.
 */
#include "files/TemporaryFile.h"

#include "WriteFolder.h"
#include "files/FileDescriptor.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace vantrel {
namespace {

using TNaming = TTemporaryFile::TNaming;

// The longest name a temporary file of this process can have.
constexpr std::size_t ShortName = 32;

class TemporaryFileTest : public TWriteFolder {
protected:
    void SetUp() override
    {
        TWriteFolder::SetUp();
        // O_PATH gives a descriptor that can name the folder for calls relative to it but cannot
        // read or list it.
        folderFile_.Reset(open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(folderFile_.IsOpen());
    }

    // Writes "new content" into a fresh temporary file for the final name.
    // Gives false when it could not.
    static bool Fill(TTemporaryFile& temporary)
    {
        TFileDescriptor file(temporary.Create(0600));
        const std::string content = "new content";
        // All 11 bytes of the text must be taken, and Close counts too, since a write error may
        // show up only there.
        return file.IsOpen() && write(file.Get(), content.data(), content.size()) == 11 && file.Close();
    }

    TFileDescriptor folderFile_;
};

class TemporaryFileNames : public TemporaryFileTest, public testing::WithParamInterface<TNaming> {};

TEST_P(TemporaryFileNames, AreShortAndHiddenWhateverTheFinalName)
{
    // The final name is as long as the file system allows, so a temporary name made by adding to
    // it would be too long to create.
    const std::string longest(static_cast<std::size_t>(pathconf(folder_.c_str(), _PC_NAME_MAX)), 'n');
    {
        // The block ends the temporary's life before the last check, which therefore covers its
        // destructor as well as the move.
        TTemporaryFile temporary(folderFile_.Get(), longest, GetParam());
        ASSERT_TRUE(Fill(temporary));
        for (const auto& [name, what] : Entries()) {
            EXPECT_EQ(name[0], '.') << name;
            EXPECT_LE(name.size(), ShortName) << name;
        }
        // An unnamed file has no entry, so the loop above checks nothing for that naming and this
        // count does the work.
        EXPECT_EQ(Entries().size(), GetParam() == TNaming::Hidden ? 1U : 0U);
        ASSERT_TRUE(temporary.MoveIntoPlace()) << std::strerror(errno);
    }
    EXPECT_EQ(Entries(), (TEntries{{longest, "file 0600 new content"}}));
}

TEST_P(TemporaryFileNames, LeaveNothingWhenNotMovedIntoPlace)
{
    {
        TTemporaryFile temporary(folderFile_.Get(), "out.png", GetParam());
        ASSERT_TRUE(Fill(temporary));
    }
    EXPECT_EQ(Entries(), TEntries{});
}

INSTANTIATE_TEST_SUITE_P(Namings, TemporaryFileNames, testing::Values(TNaming::UnnamedWherePossible, TNaming::Hidden),
    [](const testing::TestParamInfo<TNaming>& testInfo) {
        return testInfo.param == TNaming::Hidden ? "Hidden" : "Unnamed";
    });

struct Interrupt {
    int Signal;
    bool Ignored; // the process ignores the signal
    TNaming Naming;
};

void PrintTo(const Interrupt& c, std::ostream* out)
{
    *out << sigabbrev_np(c.Signal) << (c.Ignored ? " ignored" : "");
}

// GoogleTest runs suites whose names end in DeathTest before the others.
class TemporaryFileInterruptDeathTest : public TemporaryFileTest, public testing::WithParamInterface<Interrupt> {};

// The signal comes while the temporary file is whole but not yet in place;
// the child leaves with status 3 if it cannot see that file then.
TEST_P(TemporaryFileInterruptDeathTest, LeavesNoTemporaryFile)
{
    const Interrupt c = GetParam();
    ASSERT_TRUE(Lay({{"out.png", "file 0644 old"}}));
    // The old out.png always counts as one entry; a hidden temporary file makes it two, an unnamed
    // one leaves it at one.
    const std::size_t visible = c.Naming == TNaming::Hidden ? 2 : 1;
    const auto writeInterrupted = [&] {
        // A signal that dumps core by default then leaves no core file behind.
        const struct rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // The signal is ignored before the temporary file exists, so the class meets a process
        // that already ignores it.
        if (c.Ignored)
            signal(c.Signal, SIG_IGN);
        TTemporaryFile temporary(folderFile_.Get(), "out.png", c.Naming);
        if (!Fill(temporary) || Entries().size() != visible)
            _exit(3);
        // Control gets past this line only if the signal did not end the process. Status 0 or 4
        // then tells whether the move worked, and either one fails a case that expects death by
        // the signal.
        raise(c.Signal);
        _exit(temporary.MoveIntoPlace() ? 0 : 4);
    };
    if (c.Ignored) {
        EXPECT_EXIT(writeInterrupted(), testing::ExitedWithCode(0), "");
        EXPECT_EQ(Entries(), (TEntries{{"out.png", "file 0600 new content"}}));
    } else {
        // The child must die of the signal itself; an exit with some status after cleaning up
        // would not pass. The old content shows that the move never happened.
        EXPECT_EXIT(writeInterrupted(), testing::KilledBySignal(c.Signal), "");
        EXPECT_EQ(Entries(), (TEntries{{"out.png", "file 0644 old"}}));
    }
}

std::vector<Interrupt> Interrupts()
{
    std::vector<Interrupt> interrupts;
    for (const int signal : TemporaryFileSignals) {
        interrupts.push_back({signal, false, TNaming::Hidden});
        interrupts.push_back({signal, false, TNaming::UnnamedWherePossible});
    }
    // An ignored signal must not stop the write, so these cases end with the new content in place.
    for (const int signal : {SIGHUP, SIGPIPE})
        interrupts.push_back({signal, true, TNaming::Hidden});
    return interrupts;
}

// Names must differ within the suite, so the suffix matters: an ignored SIGHUP gives
// "HUPHiddenIgnored", not "HUPHidden".
INSTANTIATE_TEST_SUITE_P(Signals, TemporaryFileInterruptDeathTest, testing::ValuesIn(Interrupts()),
    [](const testing::TestParamInfo<Interrupt>& testInfo) {
        const Interrupt& c = testInfo.param;
        return std::string(sigabbrev_np(c.Signal)) + (c.Naming == TNaming::Hidden ? "Hidden" : "Unnamed")
            + (c.Ignored ? "Ignored" : "");
    });

} // namespace
} // namespace vantrel
