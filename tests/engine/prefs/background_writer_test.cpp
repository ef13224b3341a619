// The background writer: changes are gathered and written off the game
// thread, and flush() (scene loads, focus loss, quit) puts them on disk.
#include <gtest/gtest.h>

#include "engine/prefs/preferences.h"
#include "prefs_test_support.h"

namespace {

using engine::Preferences;
using engine::WriteMode;
using prefs_test::LogCapture;
using prefs_test::TempFolder;

TEST(BackgroundWriter, ARunOfChangesIsWrittenAsFewFilesAndFlushPutsTheLastOnDisk) {
    TempFolder dir;
    const auto file = dir / "prefs.json";
    Preferences prefs(file, WriteMode::Background);
    // Starts at 1 because a new table already reads 0 for the key, so each of the 1000 calls is a
    // real change.
    for (int score = 1; score <= 1000; ++score)
        prefs.setInt("TopScore", score);  // one rise per hop
    EXPECT_EQ(prefs.getInt("TopScore"), 1000) << "reads see the change at once";
    prefs.flush();
    // Read through a second table while the first is still alive, so the value can only have come
    // from flush(), not from the destructor.
    EXPECT_EQ(Preferences(file).getInt("TopScore"), 1000);
    // 1000 changes in well under the gathering window: a handful of writes.
    EXPECT_LT(prefs.writeCount(), 100u);
    EXPECT_GE(prefs.writeCount(), 1u);
    // Taken right after a flush, when nothing is pending; otherwise a late background write could
    // raise the count and break the comparison below.
    const auto writes = prefs.writeCount();
    prefs.flush();                   // nothing pending: no write
    prefs.setInt("TopScore", 1000);  // unchanged: no write
    prefs.flush();
    EXPECT_EQ(prefs.writeCount(), writes);
    // No temporary file may remain beside the finished one.
    for (const auto& name : dir.entries()) EXPECT_EQ(name, "prefs.json");
}

TEST(BackgroundWriter, DestroyingTheTableWritesWhatIsPending) {
    TempFolder dir;
    const auto file = dir / "prefs.json";
    {
        // The inner scope ends the table's life without a flush, so its destructor has to finish
        // the write before the file is read below.
        Preferences prefs(file, WriteMode::Background);
        prefs.setInt("BstScre", 42);
        prefs.setInt("AdCnt", 3);
    }
    EXPECT_EQ(Preferences(file).all(), (std::map<std::string, int>{{"AdCnt", 3}, {"BstScre", 42}}));
}

TEST(BackgroundWriter, AMovedTableKeepsWritingToItsFile) {
    TempFolder dir;
    const auto file = dir / "prefs.json";
    Preferences first(file, WriteMode::Background);
    first.setInt("a", 1);
    // The change to "a" may still be waiting when the table is moved. It has to travel along, and
    // the flush of the new table must write both keys.
    Preferences second(std::move(first));
    second.setInt("b", 2);
    second.flush();
    EXPECT_EQ(Preferences(file).all(), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST(BackgroundWriter, AFailedWriteIsReportedOnceAndRetriedByTheNextChange) {
    TempFolder dir;
    // With a regular file named "data" in the way, nothing can be created beneath it, so each save
    // fails whatever rights the user has.
    prefs_test::writeText(dir / "data", "a file where the folder should be");
    LogCapture log;
    Preferences prefs(dir / "data" / "prefs.json", WriteMode::Background);
    prefs.setInt("TopScore", 5);
    prefs.flush();
    // A failed flush returns normally; this flag is how a caller can tell that the disk is behind.
    EXPECT_TRUE(prefs.hasUnsavedChanges());
    prefs.setInt("TopScore", 6);
    prefs.flush();
    // Two saves have failed by now, yet the message appears once.
    EXPECT_EQ(log.count("cannot save preferences"), 1);
    // Only the obstacle is removed. The next save has to create the folder "data" itself.
    std::filesystem::remove(dir / "data");
    prefs.setInt("TopScore", 6);  // same value, but the file is behind: written now
    prefs.flush();
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    EXPECT_EQ(Preferences(dir / "data" / "prefs.json").getInt("TopScore"), 6);
    EXPECT_EQ(log.count("saved preferences to"), 1);
}

}  // namespace
