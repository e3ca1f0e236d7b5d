/*
 * Checks what WriteFileSafely leaves on the disk for new and existing files, links, devices and
 * files of another owner, and that a failed write leaves the folder as it was. A case describes a
 * folder as names with short texts; Lay builds it, the write runs, and Entries reads it back to be
 * compared with the expected state. The content comes from callbacks that feed a sink piece by
 * piece. Inode numbers tell a replaced file from one written where it is. Cases about another
 * user's rights need root, which hands the write to the user Nobody.
 */
#include "files/FileWriter.h"

#include "WriteFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

constexpr const char* NewContent = "new content";

// NewContent in two pieces.
std::optional<std::string> WriteNewContent(const TByteSink& sink)
{
    // The sink answers false when it takes no more, and the second piece is then not offered.
    if (sink("new ") && sink("content"))
        return std::nullopt;
    return "the sink refused";
}

// Who writes: the test process, or a child that gave up root.
enum class TWriter {
    Test,
    Nobody,
};
// What becomes of the inode of the file the path leads to.
enum class TInode {
    // Not compared, as for a new file, which had no inode before.
    Any,
    // The same file with other bytes in it, so its owner stays even when someone else writes.
    Kept,
    New,
};

// The inode number of the file the path leads to, or 0.
ino_t InodeOf(const std::string& path)
{
    struct stat status;
    // stat follows links, so for a link this is the inode of the file at its end, and 0 for a link
    // that leads nowhere.
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Checks that the file at the path was replaced, or written where it is.
void ExpectInode(TInode inode, ino_t before, const std::string& path)
{
    if (inode != TInode::Any) {
        // One check for both: Kept wants equal numbers, New different ones. A replacement is made
        // while the old file still exists, so it cannot have been given the old number.
        EXPECT_EQ(InodeOf(path) == before, inode == TInode::Kept) << "the inode of " << path;
    }
}

// Writes as the test process or, when it is root, as user Nobody. Gives
// the writer's message; skips when root cannot become Nobody.
std::optional<std::string> WriteAs(TWriter writer, const std::function<std::optional<std::string>()>& write)
{
    if (writer == TWriter::Test)
        return write();
    bool cannotDropRoot = false;
    // The flag keeps a failed change of user apart from an error that the write itself reports.
    auto error = RunAsNobody(write, cannotDropRoot);
    if (cannotDropRoot)
        ADD_FAILURE() << "root cannot become user " << Nobody;
    return error;
}

struct PathKind {
    const char* Name;
    // Each entry is a name and what it is, such as "file 0640 old" (mode, then content), "link ->
    // target", "folder 0755", "device 1,3" or "pipe".
    TEntries Before;
    std::string Path; // relative to the folder
    std::string Error; // empty when the write succeeds; @ stands for the folder
    // Laid over Before by name, so a case can add or alter entries but not say that one is gone.
    TEntries Changes; // the entries that differ afterwards
    TWriter Writer = TWriter::Test;
    TInode Inode = TInode::Any; // of the file the path leads to
    // Refused makes devices and pipes an error; Used writes into them.
    TSpecialFiles Special = TSpecialFiles::Used;
};

void PrintTo(const PathKind& c, std::ostream* out)
{
    *out << c.Name;
}

class FileWriterPaths : public TWriteFolder, public testing::WithParamInterface<PathKind> {};

// Named pipes are written by vantrel-cli end to end in tests/cli, with a
// reader of their own.
TEST_P(FileWriterPaths, LeaveOnTheDiskWhatTheyShould)
{
    const PathKind& c = GetParam();
    if (c.Writer == TWriter::Nobody && !IsRoot())
        GTEST_SKIP() << "only root can act as another user";
    if (!Lay(c.Before))
        GTEST_SKIP() << "making a device node with mknod needs root (or CAP_MKNOD)";
    const std::string path = InFolder(c.Path);
    // Taken before the write, as the old number cannot be found out once the file is replaced.
    const ino_t before = InodeOf(path);

    const auto error = WriteAs(c.Writer, [&] { return InEnglish(WriteFileSafely(path, WriteNewContent, c.Special)); });

    // The folder's path is known only at run time, so "@/locked" in the table becomes that path
    // followed by /locked. Just the first @ is replaced.
    std::string expectedError = c.Error;
    if (const std::size_t at = expectedError.find('@'); at != std::string::npos)
        expectedError.replace(at, 1, folder_.string());
    EXPECT_EQ(error.value_or(""), expectedError);
    TEntries expected = c.Before;
    for (const auto& [name, what] : c.Changes)
        expected[name] = what;
    // The whole folder is compared, not just the file written: a forgotten temporary file or a
    // link turned into a file fails the test as well.
    EXPECT_EQ(Entries(), expected);
    ExpectInode(c.Inode, before, path);
}

// Rights decide between New and Kept. The test's own file is replaced, but a file that Nobody made
// would belong to Nobody, so root's file is written in place when Nobody may write it. In a sticky
// folder Nobody can create files but not rename one over root's. On Linux device 1,3 is the null
// device, and 1,7 is the full one, where each write fails with ENOSPC.
const PathKind PathKinds[] = {
    {"NewFile", {}, "out.png", "", {{"out.png", "file 0644 new content"}}},
    {"ExistingFileKeepsItsMode", {{"out.png", "file 0640 old"}}, "out.png", "", {{"out.png", "file 0640 new content"}},
        TWriter::Test, TInode::New},
    {"LinkStaysAndItsTargetIsWritten",
        {{"pics", "folder 0755"}, {"pics/real.png", "file 0600 old"}, {"link.png", "link -> pics/real.png"}},
        "link.png", "", {{"pics/real.png", "file 0600 new content"}}, TWriter::Test, TInode::New},
    {"RelativeLinksLeadOnFromTheirOwnFolder",
        {{"sub", "folder 0755"}, {"sub/next", "link -> ../real.png"}, {"first", "link -> sub/next"},
            {"real.png", "file 0644 old"}},
        "first", "", {{"real.png", "file 0644 new content"}}},
    {"DanglingLinkMakesItsTarget", {{"pics", "folder 0755"}, {"link.png", "link -> pics/new.png"}}, "link.png", "",
        {{"pics/new.png", "file 0644 new content"}}},
    {"DanglingLinkIntoAMissingFolder", {{"link.png", "link -> gone/new.png"}}, "link.png",
        "cannot create: No such file or directory", {}},
    {"LinkLoop", {{"a", "link -> b"}, {"b", "link -> a"}}, "a", "cannot write: Too many levels of symbolic links", {}},
    {"DeviceStaysADevice", {{"null", "device 1,3"}}, "null", "", {}},
    {"DeviceWriteErrorIsReported", {{"full", "device 1,7"}}, "full", "cannot write: No space left on device", {}},
    {"LinkToADeviceWritesTheDevice", {{"null", "device 1,3"}, {"out.png", "link -> null"}}, "out.png", "", {}},
    {"DeviceRefusedWhenAsked", {{"null", "device 1,3"}}, "null", "a character device, not a regular file", {},
        TWriter::Test, TInode::Any, TSpecialFiles::Refused},
    {"PipeRefusedWithoutWaiting", {{"fifo", "pipe"}, {"out.png", "link -> fifo"}}, "out.png",
        "a named pipe, not a regular file", {}, TWriter::Test, TInode::Any, TSpecialFiles::Refused},
    {"Folder", {{"out.png", "folder 0755"}}, "out.png", "cannot write: Is a directory", {}},
    {"MissingFolder", {}, "missing/out.png", "cannot create: No such file or directory", {}},
    {"ReadOnlyFolder", {{"locked", "folder 0555"}, {"locked/out.png", "file 0644 old"}}, "locked/out.png",
        "cannot open for writing: Permission denied", {}, TWriter::Nobody},
    {"NewFileInAReadOnlyFolder", {{"locked", "folder 0555"}}, "locked/new.png",
        "cannot create a temporary file in @/locked: Permission denied", {}, TWriter::Nobody},
    {"ReadOnlyFileOfAnotherUser", {{"open", "folder 0777"}, {"open/out.png", "file 0444 old"}}, "open/out.png",
        "cannot open for writing: Permission denied", {}, TWriter::Nobody, TInode::Kept},
    {"NewFileOfAnotherUser", {{"open", "folder 0777"}}, "open/new.png", "",
        {{"open/new.png", "file 0644 new content, owner 65534"}}, TWriter::Nobody},
    {"WritableFileOfAnotherUserKeepsItsOwner", {{"open", "folder 0777"}, {"open/out.png", "file 0666 old"}},
        "open/out.png", "", {{"open/out.png", "file 0666 new content"}}, TWriter::Nobody, TInode::Kept},
    {"WritableFileInAReadOnlyFolder", {{"locked", "folder 0555"}, {"locked/out.png", "file 0666 old"}},
        "locked/out.png", "", {{"locked/out.png", "file 0666 new content"}}, TWriter::Nobody, TInode::Kept},
    {"WritableFileInAStickyFolder", {{"sticky", "folder 1777"}, {"sticky/out.png", "file 0666 old"}}, "sticky/out.png",
        "", {{"sticky/out.png", "file 0666 new content"}}, TWriter::Nobody, TInode::Kept},
};

INSTANTIATE_TEST_SUITE_P(Kinds, FileWriterPaths, testing::ValuesIn(PathKinds),
    [](const testing::TestParamInfo<PathKind>& testInfo) { return std::string(testInfo.param.Name); });

// Owner, group, mode and every extended attribute with its value in hex;
// the access control list is the attribute system.posix_acl_access.
std::string Attributes(const std::string& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return "missing";
    std::ostringstream text;
    // The mask 07777 keeps the set-user-id, set-group-id and sticky bits besides the rights, so a
    // file of root with group 65534 and mode 02640 gives "0:65534 2640". The switch to hex is for
    // the values that follow.
    text << status.st_uid << ':' << status.st_gid << ' ' << std::oct << (status.st_mode & 07777) << std::hex;
    std::string names(4096, '\0');
    const ssize_t length = listxattr(path.c_str(), names.data(), names.size());
    // A failed listing, -1, counts as no attributes.
    names.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    // listxattr gives the names in one block, each closed by a zero byte. The search finds that
    // byte and the next name starts after it; since the last name has one too, start ends up at
    // the block's size and the loop stops.
    for (std::size_t start = 0; start < names.size(); start = names.find('\0', start) + 1) {
        const std::string name = names.c_str() + start;
        std::string value(4096, '\0');
        const ssize_t size = getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        text << ' ' << name << '=';
        // A value may hold zero bytes, so it is read by its size and not as a C string: "drawn by
        // hand" starts with 6472. The width holds for one output and is set anew for each byte,
        // and the cast to unsigned char keeps bytes from 80 up from being widened to ffffff80.
        for (ssize_t i = 0; i < size; ++i)
            text << std::setw(2) << std::setfill('0')
                 << static_cast<unsigned>(static_cast<unsigned char>(value[static_cast<std::size_t>(i)]));
    }
    return text.str();
}

bool RunCommand(const std::string& command)
{
    // The shell also gives a nonzero status when the program is not installed, so a missing
    // setfacl reads as false like one that failed.
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

struct AttributeCase {
    const char* Name;
    // Gives the old file (0640, owned by the test) what is to be kept; false
    // when this system cannot.
    std::function<bool(const fs::path& folder, const fs::path& file)> Prepare;
    // Unless a case says otherwise, root writes and the file is replaced, which is where
    // attributes could get lost.
    TWriter Writer = TWriter::Test;
    TInode Inode = TInode::New;
};

void PrintTo(const AttributeCase& c, std::ostream* out)
{
    *out << c.Name;
}

std::string Content(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

class FileWriterTest : public TWriteFolder {};

class FileWriterAttributes : public TWriteFolder, public testing::WithParamInterface<AttributeCase> {};

TEST_P(FileWriterAttributes, AreKeptByTheReplacedFile)
{
    const AttributeCase& c = GetParam();
    if (!IsRoot())
        GTEST_SKIP() << "only root can give files away and act as another user";
    ASSERT_TRUE(Lay({{"out.png", "file 0640 old"}}));
    const std::string path = InFolder("out.png");
    if (!c.Prepare(folder_, path))
        GTEST_SKIP() << "setfacl, or extended attributes in " << folder_ << " are missing";
    // Read after Prepare, so that what it added belongs to the state to be kept.
    const std::string before = Attributes(path);
    const ino_t inode = InodeOf(path);

    EXPECT_EQ(WriteAs(c.Writer, [&] { return InEnglish(WriteFileSafely(path, WriteNewContent)); }), std::nullopt);

    EXPECT_EQ(Attributes(path), before);
    // Just out.png: no temporary file stays behind.
    EXPECT_EQ(Entries().size(), 1U);
    EXPECT_EQ(Content(path), NewContent);
    ExpectInode(c.Inode, inode, path);
}

const AttributeCase AttributeCases[] = {
    {"OwnerAndGroup", [](const fs::path&, const fs::path& file) { return chown(file.c_str(), Nobody, Nobody) == 0; }},
    // The named user's rights, and the mask in the group bits, which
    // without the list would be the owning group's.
    {"AccessControlList",
        [](const fs::path&, const fs::path& file) {
            return RunCommand("setfacl -m u:" + std::to_string(Nobody) + ":rw-,m::rw- " + file.string());
        }},
    {"ExtendedAttribute",
        [](const fs::path&, const fs::path& file) {
            // The text has 13 bytes without its closing zero, which is not stored.
            return setxattr(file.c_str(), "user.origin", "drawn by hand", 13, 0) == 0;
        }},
    {"SetGroupIdBitWithAnotherGroup",
        [](const fs::path&, const fs::path& file) {
            // chmod comes second, because a change of owner or group may clear the set-group-id
            // bit, even for root.
            return chown(file.c_str(), 0, Nobody) == 0 && chmod(file.c_str(), 02640) == 0;
        }},
    // The folder's default list is for new files: the old file had none.
    {"NoListTakenFromTheFolder",
        [](const fs::path& folder, const fs::path&) {
            // The old file is already there when the folder gets its default list, so the list
            // reaches only files made later, such as a temporary one that takes the old file's
            // place.
            return RunCommand("setfacl -d -m u:" + std::to_string(Nobody) + ":rwx " + folder.string());
        }},
    // Another user may write the file but cannot make a new one its own.
    {"ByAnotherUserInPlace",
        [](const fs::path& folder, const fs::path& file) {
            // Nobody may create files in this folder and may write the old one, yet cannot give a
            // new file to root. Keeping the owner therefore means writing in place.
            return chmod(folder.c_str(), 0777) == 0
                && setxattr(file.c_str(), "user.origin", "drawn by hand", 13, 0) == 0
                && RunCommand("setfacl -m u:" + std::to_string(Nobody) + ":rw- " + file.string());
        },
        TWriter::Nobody, TInode::Kept},
};

INSTANTIATE_TEST_SUITE_P(Kinds, FileWriterAttributes, testing::ValuesIn(AttributeCases),
    [](const testing::TestParamInfo<AttributeCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(FileWriterTest, NewFileGetsWhatAPlainOpenWouldGive)
{
    if (!RunCommand("setfacl -d -m u:" + std::to_string(Nobody) + ":rwx,g::r-x " + folder_.string()))
        GTEST_SKIP() << "setfacl is missing, or " << folder_ << " has no access control lists";
    ASSERT_EQ(WriteFileSafely(InFolder("new.png"), WriteNewContent), std::nullopt);
    // The measure for the new file: the system itself applies the folder's default list to mode
    // 0666 here. O_EXCL makes sure that the file is really created by this call.
    const int plain = open(InFolder("plain").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(plain, 0);
    close(plain);
    EXPECT_EQ(Attributes(InFolder("new.png")), Attributes(InFolder("plain")));
}

TEST_F(FileWriterTest, NamesAsLongAsTheFileSystemTakes)
{
    const long nameMax = pathconf(folder_.c_str(), _PC_NAME_MAX);
    ASSERT_GT(nameMax, 0);
    // A temporary name made by adding characters to a name of this length would be over the limit,
    // so the writer cannot build it that way.
    const std::string longest(static_cast<std::size_t>(nameMax), 'n');
    // As long as the other name but different in its letters, so both fit into one folder.
    const std::string link = std::string(static_cast<std::size_t>(nameMax) - 1, 'l') + "k";
    ASSERT_TRUE(Lay({{link, "link -> " + longest}}));

    // The link laid above leads nowhere until this write makes its target.
    EXPECT_EQ(WriteFileSafely(InFolder(longest), WriteNewContent), std::nullopt) << "new";
    // Lay puts the old content and mode 0600 back in place and leaves the link alone.
    ASSERT_TRUE(Lay({{longest, "file 0600 old"}}));
    EXPECT_EQ(WriteFileSafely(InFolder(longest), WriteNewContent), std::nullopt) << "replaced";
    EXPECT_EQ(Entries(), (TEntries{{longest, "file 0600 new content"}, {link, "link -> " + longest}}));
    EXPECT_EQ(WriteFileSafely(InFolder(link), WriteNewContent), std::nullopt) << "through a link";
    // One character over the limit: refused, and the folder is unchanged afterwards.
    EXPECT_EQ(InEnglish(WriteFileSafely(InFolder(longest + "n"), WriteNewContent)).value_or(""),
        "cannot write: File name too long");
    EXPECT_EQ(Entries(), (TEntries{{longest, "file 0600 new content"}, {link, "link -> " + longest}}));
}

TEST_F(FileWriterTest, FailingContentLeavesTheOldFileWhole)
{
    ASSERT_TRUE(Lay({{"old.png", "file 0644 old"}}));
    const auto failHalfway = [](const TByteSink& sink) -> std::optional<std::string> {
        // The error comes after the sink has already taken bytes, so the writer has something to
        // throw away.
        sink("half of it");
        return "the picture could not be made";
    };
    for (const char* name : {"old.png", "new.png"})
        EXPECT_EQ(
            InEnglish(WriteFileSafely(InFolder(name), failHalfway)).value_or(""), "the picture could not be made");
    EXPECT_EQ(Entries(), (TEntries{{"old.png", "file 0644 old"}}));
}

// Many times the writer's chunk, in pieces of an odd size.
std::string LargeContent()
{
    // Rising numbers with a line break after each multiple of 7, starting "0", line break, "1 2 3
    // 4 5 6 7". A lost, repeated or swapped piece thus changes the text.
    std::string text;
    for (int i = 0; text.size() < 300'000; ++i)
        text += std::to_string(i) + (i % 7 == 0 ? "\n" : " ");
    return text;
}

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The content streams into the temporary file; where the old file must be
// written in place, it comes whole from the temporary file (a file of
// another owner, a sticky folder) or from memory (a read-only folder).
TEST_F(FileWriterTest, LargeContentArrivesWholeByEveryWay)
{
    const std::string content = LargeContent();
    const auto writeLarge = [&content](const TByteSink& sink) -> std::optional<std::string> {
        // 4099 is three more than 4096, so the ends of the pieces drift against chunks of a round
        // size. The last piece is shorter, as substr stops at the end.
        for (std::size_t at = 0; at < content.size(); at += 4099)
            if (!sink(std::string_view(content).substr(at, 4099)))
                return "the sink refused";
        return std::nullopt;
    };
    struct TWay {
        TEntries Before;
        std::string Path;
        TWriter Writer;
    };
    const TWay ways[] = {
        {{}, "new.png", TWriter::Test},
        {{{"old.png", "file 0644 old"}}, "old.png", TWriter::Test},
        {{{"open", "folder 0777"}, {"open/out.png", "file 0666 old"}}, "open/out.png", TWriter::Nobody},
        {{{"locked", "folder 0555"}, {"locked/out.png", "file 0666 old"}}, "locked/out.png", TWriter::Nobody},
        {{{"sticky", "folder 1777"}, {"sticky/out.png", "file 0666 old"}}, "sticky/out.png", TWriter::Nobody},
    };
    for (const TWay& way : ways) {
        // Without root the first two ways still run, and the three that write as Nobody are left
        // out.
        if (way.Writer == TWriter::Nobody && !IsRoot())
            continue;
        // The folder is not emptied between the ways, so each uses names of its own.
        ASSERT_TRUE(Lay(way.Before));
        const std::string path = InFolder(way.Path);
        EXPECT_EQ(WriteAs(way.Writer, [&] { return InEnglish(WriteFileSafely(path, writeLarge)); }), std::nullopt)
            << way.Path;
        // Compared with == inside EXPECT_TRUE, so that a failure does not print 300,000 bytes
        // twice.
        EXPECT_TRUE(FileBytes(path) == content) << way.Path;
    }
}

TEST_F(FileWriterTest, ContentFailingAfterManyChunksLeavesNoTrace)
{
    ASSERT_TRUE(Lay({{"old.png", "file 0644 old"}}));
    const std::string content = LargeContent();
    // More than 600,000 bytes go in before the failure, so much of it has left the writer's memory
    // by then, unlike the few bytes of the test above.
    const auto failLate = [&content](const TByteSink& sink) -> std::optional<std::string> {
        sink(content);
        sink(content);
        return "the picture could not be made";
    };
    for (const char* name : {"old.png", "new.png"})
        EXPECT_EQ(InEnglish(WriteFileSafely(InFolder(name), failLate)).value_or(""), "the picture could not be made");
    EXPECT_EQ(Entries(), (TEntries{{"old.png", "file 0644 old"}}));
}

// The parameter says whether SIGXFSZ is ignored. GoogleTest runs suites whose names end in
// DeathTest before the others.
class FileWriterSizeLimitDeathTest : public TWriteFolder, public testing::WithParamInterface<bool> {};

// A file size limit below the content: SIGXFSZ, or, ignored, EFBIG. The
// limit holds for the death test's own output too: the child answers by
// its status, 1 for the expected message.
TEST_P(FileWriterSizeLimitDeathTest, LeavesTheOldFileAndNoTemporaryFile)
{
    const bool ignored = GetParam();
    ASSERT_TRUE(Lay({{"out.png", "file 0644 old"}}));
    const std::string tooLarge = "cannot write the temporary file in " + folder_.string() + ": File too large";
    const auto writeOverTheLimit = [&] {
        // SIGXFSZ dumps core by default; a core size of 0 keeps that file from being made.
        const struct rlimit noCore = {0, 0};
        const struct rlimit fourBytes = {4, 4};
        setrlimit(RLIMIT_CORE, &noCore);
        // "new content" has 11 bytes and 4 are allowed. EXPECT_EXIT runs this in a child process,
        // so the limits do not touch the tests that follow.
        setrlimit(RLIMIT_FSIZE, &fourBytes);
        if (ignored)
            signal(SIGXFSZ, SIG_IGN);
        const auto error = WriteFileSafely(InFolder("out.png"), WriteNewContent);
        // _exit skips the flushing of streams, which could itself run into the limit and change
        // the status.
        _exit(InEnglish(error) == tooLarge ? 1 : 2);
    };
    if (ignored)
        EXPECT_EXIT(writeOverTheLimit(), testing::ExitedWithCode(1), "");
    else
        EXPECT_EXIT(writeOverTheLimit(), testing::KilledBySignal(SIGXFSZ), "");
    // Looked at by the parent once the child is gone. A process killed by a signal runs no
    // destructors, so removing the temporary file cannot depend on them.
    EXPECT_EQ(Entries(), (TEntries{{"out.png", "file 0644 old"}}));
}

INSTANTIATE_TEST_SUITE_P(Signal, FileWriterSizeLimitDeathTest, testing::Bool(),
    [](const testing::TestParamInfo<bool>& testInfo) { return testInfo.param ? "Ignored" : "ByDefault"; });

} // namespace
} // namespace vantrel
