// What sits at the preferences path is not always a file of ours: folders,
// pipes, device nodes, links and the leftovers of killed writers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/prefs/durable_file.h"
#include "engine/prefs/keep_aside.h"
#include "engine/prefs/preferences.h"
#include "prefs_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using prefs_test::LogCapture;
using prefs_test::readText;
using prefs_test::TempFolder;
using prefs_test::writeText;

struct NotAFile {
    const char* name;
    const char* kind;  // as the message names it
    // A plain function pointer, to which lambdas without captures convert. It returns void, as
    // ASSERT_EQ inside one of them requires.
    void (*make)(const fs::path&);
};

void PrintTo(const NotAFile& c, std::ostream* os) {
    *os << c.name;
}

class NotARegularFile : public testing::TestWithParam<NotAFile> {};

// A folder, a pipe (opening it would block the start for ever) and a device
// node are left where and as they are; the game runs on a table in memory.
TEST_P(NotARegularFile, IsLeftAloneAndTheTableLivesInMemory) {
    const auto& c = GetParam();
    TempFolder dir;
    const auto path = dir / "prefs.json";
    c.make(path);
    struct stat before {};
    // stat follows links, so in the DeviceNode case both snapshots describe /dev/null itself and
    // not the link.
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    LogCapture log;
    Preferences prefs(path);
    EXPECT_TRUE(prefs.inMemoryOnly());
    prefs.setInt("TopScore", 120);
    EXPECT_EQ(prefs.getInt("TopScore"), 120);
    // Checked after setInt, so the one line covers the change as well: a table in memory does not
    // complain again on each write.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(path.string()), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(std::string(" is ") + c.kind), std::string::npos)
        << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("kept in memory"), std::string::npos) << log.lines()[0];

    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // The same inode and file type show that the object was left in place, not removed and made
    // again under the old name.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.json"}) << "nothing renamed or added";
}

// Making a device node takes special rights, so a link to /dev/null serves instead. It must be
// judged by what it points to, a character device, and not treated as a link to an ordinary file.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NotARegularFile,
    testing::Values(NotAFile{"Folder", "a folder",
                             [](const fs::path& p) { fs::create_directory(p); }},
                    NotAFile{"NamedPipe", "a named pipe",
                             [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
                    NotAFile{"DeviceNode", "a character device",
                             [](const fs::path& p) { fs::create_symlink("/dev/null", p); }}),
    [](const auto& test) { return std::string(test.param.name); });

// Saving by renaming a new file over the path would, for a user with enough rights, turn the
// device into a regular file for the whole machine. lstat looks at the path itself, so a link put
// in its place would show too.
TEST(NotARegularFile, DevNullItselfIsNeverReplaced) {
    LogCapture log;
    Preferences prefs("/dev/null");
    prefs.setInt("TopScore", 5);
    struct stat st {};
    ASSERT_EQ(::lstat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(log.count("/dev/null is a character device"), 1);
}

TEST(NotARegularFile, KeepAsideRefusesAFolder) {
    TempFolder dir;
    fs::create_directory(dir / "prefs.json");
    // Called directly, because the loader turns a folder away on its own. A rename would work on a
    // folder, so keepAside needs its own check of the file type.
    const auto kept = engine::keepAside(dir / "prefs.json", "20240102-030405");
    EXPECT_TRUE(kept.keptAs.empty());
    EXPECT_NE(kept.error.find("not a regular file"), std::string::npos) << kept.error;
    EXPECT_TRUE(fs::is_directory(dir / "prefs.json"));
}

TEST(SymlinkedPrefs, WritesGoThroughToTheTargetAndTheLinkStays) {
    TempFolder dir;
    fs::create_directory(dir / "real");
    writeText(dir / "real" / "scores.json", "{\"TopScore\": 7}\n");
    // A relative target is resolved from the folder that holds the link, not from the working
    // directory.
    fs::create_symlink("real/scores.json", dir / "prefs.json");  // relative target

    Preferences prefs(dir / "prefs.json");
    EXPECT_EQ(prefs.getInt("TopScore"), 7);
    prefs.setInt("TopScore", 9);
    // Renaming a new file onto the link would replace the link and leave the target at 7, so a
    // save has to resolve the link first.
    EXPECT_TRUE(fs::is_symlink(dir / "prefs.json"));
    EXPECT_EQ(Preferences(dir / "real" / "scores.json").getInt("TopScore"), 9);
    EXPECT_EQ(Preferences(dir / "prefs.json").getInt("TopScore"), 9);
}

TEST(SymlinkedPrefs, ACorruptTargetIsKeptAsideAndTheLinkWrittenThroughAgain) {
    TempFolder dir;
    writeText(dir / "scores.json", "garbage");
    fs::create_symlink(dir / "scores.json", dir / "prefs.json");
    LogCapture log;
    Preferences prefs(dir / "prefs.json");
    // The kept name is built from the target, scores.json, and not from the name of the link. Once
    // the target is moved the link dangles, and the setInt below has to create the file through
    // it.
    EXPECT_EQ(log.count("kept it as " + (dir / "scores.json.corrupt-").string()), 1)
        << log.lines()[0];
    prefs.setInt("TopScore", 3);
    EXPECT_TRUE(fs::is_symlink(dir / "prefs.json"));
    // Pins the exact layout on disk: two spaces of indentation and a newline at the end.
    EXPECT_EQ(readText(dir / "scores.json"), "{\n  \"TopScore\": 3\n}\n");
}

// a.json leads to b.json and back, so the path never resolves to a file. The table then works in
// memory and both links stay.
TEST(SymlinkedPrefs, ALoopOfLinksKeepsTheTableInMemory) {
    TempFolder dir;
    fs::create_symlink("b.json", dir / "a.json");
    fs::create_symlink("a.json", dir / "b.json");
    LogCapture log;
    Preferences prefs(dir / "a.json");
    EXPECT_TRUE(prefs.inMemoryOnly());
    prefs.setInt("x", 1);
    EXPECT_TRUE(fs::is_symlink(dir / "a.json"));
    EXPECT_EQ(log.count("too many levels of symbolic links"), 1);
}

// Temporary files are removed at load only when they are plainly ours and
// nobody is writing them.
TEST(StaleTempFiles, OnlyUnlockedRegularFilesOfOurPatternAreRemoved) {
    TempFolder dir;
    const auto file = dir / "prefs.json";
    writeText(file, "{\"TopScore\": 1}\n");
    // Both endings are six letters or digits, the pattern of our own temporary files, and nobody
    // holds a lock on them, so these two have to go.
    for (const char* stale : {"prefs.json.tmp-a1B2c3", "prefs.json.tmp-zzzzzz"})
        writeText(dir / stale, "{\"half\": ");
    // Each name misses the pattern in one way: seven characters, two characters, another base
    // name, a dash among the six, or a different kind of suffix.
    for (const char* other :
         {"prefs.json.tmp-toolong", "prefs.json.tmp-ab", "other.json.tmp-a1B2c3",
          "prefs.json.tmp-a1-2c3", "prefs.json.corrupt-20240102-030405"})
        writeText(dir / other, "keep");
    // "folder", "link00" and "inuse0" do fit the six-character pattern, so only the checks of file
    // type and lock can spare them. The link points at the preferences file itself, so a check
    // that followed it would see a regular file.
    fs::create_directory(dir / "prefs.json.tmp-folder");
    fs::create_symlink(file, dir / "prefs.json.tmp-link00");
    writeText(dir / "prefs.json.tmp-inuse0", "busy");
    // The descriptor has to stay open until the load is over, since closing it drops the lock.
    int busy = ::open((dir / "prefs.json.tmp-inuse0").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busy, 0);
    // flock locks belong to the open file description, so a second open in
    // this same process already sees the lock as someone else's.
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    Preferences prefs(file);
    EXPECT_EQ(prefs.getInt("TopScore"), 1);
    ::close(busy);
    // The expected names are in sorted order, with just the two stale files gone.
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{
                  "other.json.tmp-a1B2c3", "prefs.json", "prefs.json.corrupt-20240102-030405",
                  "prefs.json.tmp-a1-2c3", "prefs.json.tmp-ab", "prefs.json.tmp-folder",
                  "prefs.json.tmp-inuse0", "prefs.json.tmp-link00", "prefs.json.tmp-toolong"}));
}

}  // namespace
