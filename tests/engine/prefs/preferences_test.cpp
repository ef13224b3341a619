/*
 * Exercises the integer preference table through its public calls. Tests point a Preferences
 * object at a file in a scratch folder, change values with setInt, then judge the outcome from a
 * second object built on the same path, from the raw file text or from the folder listing. The
 * second object shares only the path with the first, so what it returns must have reached the
 * disk. No test asks for a save: with the default write mode the file has to be in place when
 * setInt returns.
 */
#include "engine/prefs/preferences.h"

#include <gtest/gtest.h>

#include <climits>

#include "prefs_test_support.h"

namespace {

using engine::Preferences;
using prefs_test::LogCapture;
using prefs_test::readText;
using prefs_test::TempFolder;
using prefs_test::writeText;

TEST(Preferences, MissingFileIsAnEmptyTableAndSilent) {
    TempFolder dir;
    LogCapture log;
    Preferences prefs(dir / "prefs.json");
    // An absent key reads as 0 rather than failing, which is why the table itself is checked for
    // emptiness as well.
    EXPECT_EQ(prefs.getInt("best"), 0);
    EXPECT_TRUE(prefs.all().empty());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(dir.entries().empty()) << "loading must not create anything";
    ASSERT_TRUE(prefs.file().has_value());
    EXPECT_EQ(*prefs.file(), dir / "prefs.json");
}

TEST(Preferences, ValuesSurviveAReloadIncludingTheIntLimits) {
    TempFolder dir;
    {
        Preferences prefs(dir / "prefs.json");
        prefs.setInt("best", 4210);
        // INT_MIN has no positive counterpart in an int, so a reader that collects the digits
        // first and negates afterwards would overflow on it.
        prefs.setInt("min", INT_MIN);
        prefs.setInt("max", INT_MAX);
        // A stored 0 looks the same as a missing key through getInt, so only the comparison with
        // all() below shows that this entry was kept.
        prefs.setInt("zero", 0);
        prefs.setInt("best", 4300);  // overwrite
        prefs.setInt("", 7);         // an empty key is still a key
    }
    Preferences again(dir / "prefs.json");
    EXPECT_EQ(again.getInt("best"), 4300);
    EXPECT_EQ(again.getInt("min"), INT_MIN);
    EXPECT_EQ(again.getInt("max"), INT_MAX);
    EXPECT_EQ(again.getInt(""), 7);
    EXPECT_EQ(again.all(),
              (std::map<std::string, int>{
                  {"", 7}, {"best", 4300}, {"max", INT_MAX}, {"min", INT_MIN}, {"zero", 0}}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.json"}) << "no temporary file left";
}

TEST(Preferences, KeysAreCaseSensitive) {
    TempFolder dir;
    {
        Preferences prefs(dir / "prefs.json");
        prefs.setInt("Music", 1);
        prefs.setInt("music", 2);
        EXPECT_EQ(prefs.getInt("MUSIC"), 0);
    }
    Preferences again(dir / "prefs.json");
    EXPECT_EQ(again.getInt("Music"), 1);
    EXPECT_EQ(again.getInt("music"), 2);
    EXPECT_EQ(again.getInt("MUSIC"), 0);
}

TEST(Preferences, FileIsReadableJsonWithSortedKeys) {
    TempFolder dir;
    Preferences prefs(dir / "prefs.json");
    prefs.setInt("zebra", -3);
    prefs.setInt("Apple", 1);
    prefs.setInt("apple", 2);
    // Order follows byte values, whatever the order of insertion: 'A' is 0x41 and 'a' is 0x61, so
    // "Apple" precedes "apple". The whole text is compared, so the two-space indent and the final
    // newline are part of the expected form.
    EXPECT_EQ(readText(dir / "prefs.json"),
              "{\n  \"Apple\": 1,\n  \"apple\": 2,\n  \"zebra\": -3\n}\n");
}

TEST(Preferences, HandWrittenFileLoads) {
    TempFolder dir;
    writeText(dir / "prefs.json", " {\"a\": -2147483648, \"b\": 2147483647, \"k\\u00e9y\": 0}\n");
    LogCapture log;
    Preferences prefs(dir / "prefs.json");
    EXPECT_EQ(prefs.getInt("a"), INT_MIN);
    EXPECT_EQ(prefs.getInt("b"), INT_MAX);
    // The size also covers the third key, whose value 0 getInt could not tell from a missing one.
    EXPECT_EQ(prefs.all().size(), 3u);
    EXPECT_TRUE(log.lines().empty());
}

TEST(Preferences, FirstWriteCreatesMissingFolders) {
    TempFolder dir;
    const auto file = dir / "data" / "lilyhop" / "prefs.json";
    Preferences prefs(file);
    prefs.setInt("best", 1);
    EXPECT_EQ(Preferences(file).getInt("best"), 1);
}

TEST(Preferences, SettingTheStoredValueAgainDoesNotRewrite) {
    TempFolder dir;
    Preferences prefs(dir / "prefs.json");
    prefs.setInt("best", 5);
    // Deleting the file behind the object's back makes a write visible: had the second setInt with
    // 5 written anything, the file would exist again.
    std::filesystem::remove(dir / "prefs.json");
    prefs.setInt("best", 5);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
    prefs.setInt("best", 6);
    EXPECT_EQ(Preferences(dir / "prefs.json").getInt("best"), 6);
}

TEST(Preferences, InMemoryTableNeverTouchesDisk) {
    TempFolder dir;
    const auto cwd = std::filesystem::current_path();
    // A stray write under a relative name would land in the working directory, so the scratch
    // folder takes that role and its listing would show it. The setting is process-wide and is put
    // back before the folder is removed.
    std::filesystem::current_path(dir.path());
    {
        Preferences prefs;
        prefs.setInt("best", 9);
        EXPECT_EQ(prefs.getInt("best"), 9);
        EXPECT_FALSE(prefs.file().has_value());
        EXPECT_FALSE(prefs.hasUnsavedChanges());
    }
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(dir.entries().empty());
}

TEST(Preferences, MovedFromObjectIsAnEmptyInMemoryTable) {
    TempFolder dir;
    Preferences a(dir / "prefs.json");
    a.setInt("best", 3);
    Preferences b(std::move(a));
    EXPECT_EQ(b.getInt("best"), 3);
    ASSERT_TRUE(b.file().has_value());
    EXPECT_FALSE(a.file().has_value());  // NOLINT(bugprone-use-after-move): documented state
    a.setInt("best", 4);                 // must not reach b's file
    EXPECT_EQ(Preferences(dir / "prefs.json").getInt("best"), 3);
}

TEST(Preferences, BadArgumentsAreRefusedWithTheValue) {
    TempFolder dir;
    try {
        // Appending an empty name leaves a trailing separator, so the path has a folder but no
        // file name.
        Preferences prefs(dir.path() / "");
        FAIL() << "a path without a file name must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(dir.path().string()), std::string::npos) << e.what();
    }

    Preferences prefs(dir / "prefs.json");
    prefs.setInt("ok", 1);
    try {
        // The byte 0xff cannot occur anywhere in UTF-8. After the refusal neither the table in
        // memory nor the file may hold the key, while "ok" stays.
        prefs.setInt("bad\xff", 1);
        FAIL() << "a key that is not UTF-8 must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("bad"), std::string::npos) << e.what();
    }
    EXPECT_EQ(prefs.getInt("bad\xff"), 0);
    EXPECT_EQ(Preferences(dir / "prefs.json").all(), (std::map<std::string, int>{{"ok", 1}}));
}

}  // namespace
