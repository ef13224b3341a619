/*
 * Drives Preferences into saves that cannot succeed and checks that the values stay in memory,
 * that the log is not flooded and that what was on disk survives. The failures come from the real
 * file system: either write permission is taken from the folder for a scope, or a plain file sits
 * where a folder is needed. The two permission tests fail inside the scope, leave it, and then
 * make one more setInt that has to recover. They skip where the folder stays writable.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/prefs/preferences.h"
#include "prefs_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using prefs_test::LogCapture;
using prefs_test::readText;
using prefs_test::TempFolder;
using prefs_test::writeText;

// Makes a folder read-only for this process for the scope. Root ignores
// permission bits, so as root the effective user is switched to "nobody" too.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const fs::path& folder) : folder_(folder) {
        ::chmod(folder_.c_str(), 0555);
        // The mode is changed before the user is switched, because an unprivileged user may not
        // chmod a folder it does not own.
        if (::geteuid() == 0) switched_ = ::seteuid(65534) == 0;
        // Tries the outcome instead of assuming it. AT_EACCESS makes the check use the effective
        // user; without it the real user, still root after seteuid, would be asked.
        works_ = ::faccessat(AT_FDCWD, folder_.c_str(), W_OK, AT_EACCESS) != 0;
    }
    ~ReadOnlyFolder() {
        // Undone in reverse order: the effective user must be root again before the chmod below
        // can succeed on root's folder. The real user never changed, so the switch back is
        // permitted.
        if (switched_) (void)::seteuid(0);
        ::chmod(folder_.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False when the folder stayed writable (no way to drop root here).
    bool works() const { return works_; }

  private:
    fs::path folder_;
    bool switched_ = false;
    bool works_ = false;
};

TEST(PreferencesWriteFailure, ReadOnlyFolderKeepsValuesInMemoryAndReportsOnce) {
    TempFolder dir;
    ::chmod(dir.path().c_str(), 0755);
    const auto file = dir / "prefs.json";
    {
        Preferences before(file);
        before.setInt("best", 100);
    }
    const std::string savedText = readText(file);

    // Loaded while the folder is still writable, and before the capture starts, so the log holds
    // only what the saves report.
    Preferences prefs(file);
    LogCapture log;
    {
        ReadOnlyFolder readOnly(dir.path());
        // The skip returns from the test, and the destructor still restores the user and the mode
        // on the way out.
        if (!readOnly.works()) GTEST_SKIP() << "cannot make a folder read-only here";
        prefs.setInt("best", 250);
        prefs.setInt("music", 1);
        EXPECT_EQ(prefs.getInt("best"), 250);
        EXPECT_EQ(prefs.getInt("music"), 1);
        EXPECT_TRUE(prefs.hasUnsavedChanges());
    }
    ASSERT_EQ(log.lines().size(), 1u) << "reported once, not on every change";
    EXPECT_NE(log.lines()[0].find("cannot save preferences to " + file.string()), std::string::npos)
        << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("Permission denied"), std::string::npos) << log.lines()[0];
    // The disk still says 100 although memory says 250, and the listing below shows that the
    // failed attempts left no extra file.
    EXPECT_EQ(readText(file), savedText) << "the old file stays as it was";
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.json"});

    // Writable again: even setting an unchanged value saves everything held.
    prefs.setInt("music", 1);
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    EXPECT_EQ(Preferences(file).all(), (std::map<std::string, int>{{"best", 250}, {"music", 1}}));
    EXPECT_EQ(log.count("saved preferences to " + file.string() + " again"), 1);
}

TEST(PreferencesWriteFailure, FolderBlockedByAFileIsReported) {
    TempFolder dir;
    // The plain file "data" stands where the first of two folders would be, so the folders cannot
    // be created.
    writeText(dir / "data", "not a folder");
    const auto file = dir / "data" / "lilyhop" / "prefs.json";
    LogCapture log;
    Preferences prefs(file);
    EXPECT_TRUE(log.lines().empty()) << "a path that cannot exist reads as a missing file";
    prefs.setInt("best", 3);
    prefs.setInt("best", 4);
    EXPECT_EQ(prefs.getInt("best"), 4);
    ASSERT_EQ(log.lines().size(), 1u);
    // The message has to name the component that blocks the path, not just the preferences file
    // below it.
    EXPECT_NE(log.lines()[0].find((dir / "data").string() + " exists and is not a folder"),
              std::string::npos)
        << log.lines()[0];
}

TEST(PreferencesWriteFailure, UnusableFileThatCannotBeMovedIsNeverOverwritten) {
    TempFolder dir;
    ::chmod(dir.path().c_str(), 0755);
    const auto file = dir / "prefs.json";
    writeText(file, "{\"best\": 9000");  // cut short, but a player may want it back
    LogCapture log;
    // The object must be built inside the read-only scope, so that loading cannot move the broken
    // file, yet outlive that scope for the later write; an optional allows both.
    std::optional<Preferences> prefs;
    {
        ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.works()) GTEST_SKIP() << "cannot make a folder read-only here";
        prefs.emplace(file);
        EXPECT_TRUE(prefs->all().empty());
        prefs->setInt("best", 1);
    }
    EXPECT_EQ(readText(file), "{\"best\": 9000");
    ASSERT_EQ(log.lines().size(), 2u) << "one report for the file, one for the failed save";
    EXPECT_NE(log.lines()[0].find("left in place"), std::string::npos) << log.lines()[0];

    // Once the folder is writable the old file is moved aside before the first write.
    prefs->setInt("best", 2);
    // rfind with position 0 can match only at the start, so this collects names that begin with
    // the prefix and leaves the rest of the name open.
    std::vector<std::string> kept;
    for (const auto& name : dir.entries())
        if (name.rfind("prefs.json.corrupt-", 0) == 0) kept.push_back(name);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readText(dir / kept[0]), "{\"best\": 9000");
    EXPECT_EQ(Preferences(file).getInt("best"), 2);
}

}  // namespace
