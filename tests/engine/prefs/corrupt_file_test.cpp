/*
 * Feeds the loader files it must reject and checks what becomes of them: the table starts empty,
 * one line is logged, and the bad file is moved to a stamped name beside the old one. A
 * parameterised test runs this whole path for each kind of damage, while two others call keepAside
 * directly with a fixed stamp to pin down name clashes and error reports. Loading happens in the
 * constructor of the table, so a log capture has to exist before the table does.
 */
#include <gtest/gtest.h>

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

struct CorruptCase {
    const char* name;
    // An owning string, because the deeply nested cases build their text at run time.
    std::string text;
    const char* reason;  // part of the logged reason
};

void PrintTo(const CorruptCase& c, std::ostream* os) {
    *os << c.name;
}

class CorruptFile : public testing::TestWithParam<CorruptCase> {};

// The names in `dir` that start with "prefs.json.corrupt-".
std::vector<std::string> keptFiles(const TempFolder& dir) {
    std::vector<std::string> kept;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test that does not scan the rest of the name.
    for (const auto& name : dir.entries())
        if (name.rfind("prefs.json.corrupt-", 0) == 0) kept.push_back(name);
    return kept;
}

TEST_P(CorruptFile, IsKeptAsideReportedOnceAndStartsEmpty) {
    const auto& c = GetParam();
    TempFolder dir;
    const auto file = dir / "prefs.json";
    writeText(file, c.text);

    LogCapture log;
    Preferences prefs(file);
    EXPECT_TRUE(prefs.all().empty());
    // Fatal on failure, since the next line indexes the first entry. Exactly one line also means
    // that the damage and the new name share a single report.
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0];
    EXPECT_EQ(line.rfind("lilyhop: ", 0), 0u) << line;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;

    // The file is moved rather than copied, which frees the path for the next save.
    EXPECT_FALSE(fs::exists(file));
    const auto kept = keptFiles(dir);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readText(dir / kept[0]), c.text) << "kept file must be byte for byte the old one";
    EXPECT_NE(line.find(kept[0]), std::string::npos) << "report names the kept file: " << line;
    // prefs.json.corrupt-YYYYMMDD-HHMMSS
    EXPECT_EQ(kept[0].size(), std::string("prefs.json.corrupt-").size() + 15) << kept[0];

    // The next write makes a fresh, clean file; the kept one stays.
    prefs.setInt("best", 12);
    // A fresh capture, so that the report of the first load does not count against the reload,
    // which must be silent.
    LogCapture reload;
    EXPECT_EQ(Preferences(file).all(), (std::map<std::string, int>{{"best", 12}}));
    EXPECT_TRUE(reload.lines().empty());
    // The same list as before shows that neither the save nor the reload touched the kept file or
    // added another.
    EXPECT_EQ(keptFiles(dir), kept);
}

// One bad entry rejects the whole table: StringValue holds a good "a", yet nothing of it is
// loaded. The range cases sit one step past the limits of a 32-bit int, 2147483647 and
// -2147483648. 1e3 is refused although it equals 1000, because the value must be written as an
// integer. The deep cases nest 100000 levels against a limit of 256, so the loader has to stop
// early instead of recursing until the stack runs out.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CorruptFile,
    testing::Values(CorruptCase{"Empty", "", "not valid JSON"},
                    CorruptCase{"Garbage", "best=12\n", "not valid JSON"},
                    CorruptCase{"Truncated", "{\n  \"best\": 12,\n  \"mus", "not valid JSON"},
                    CorruptCase{"TrailingText", "{\"best\": 1} x", "not valid JSON"},
                    CorruptCase{"InvalidUtf8", "{\"b\xff\": 1}", "not valid JSON"},
                    CorruptCase{"Array", "[1, 2]", "array, not an object"},
                    CorruptCase{"Number", "42", "number, not an object"},
                    CorruptCase{"StringValue", "{\"a\": 1, \"b\": \"7\"}", "\"b\" is \"7\""},
                    CorruptCase{"Fraction", "{\"a\": 1.5}", "\"a\" is 1.5"},
                    CorruptCase{"Exponent", "{\"a\": 1e3}", "not an integer"},
                    CorruptCase{"Bool", "{\"a\": true}", "boolean"},
                    CorruptCase{"Null", "{\"a\": null}", "null"},
                    CorruptCase{"Nested", "{\"a\": {\"b\": 1}}", "object"},
                    CorruptCase{"AboveInt32", "{\"a\": 2147483648}", "2147483648, outside"},
                    CorruptCase{"BelowInt32", "{\"a\": -2147483649}", "-2147483649, outside"},
                    CorruptCase{"AboveUint64", "{\"a\": 99999999999999999999}", "not an integer"},
                    CorruptCase{"HugeExponent", "{\"TopScore\": 1e400}", "number overflow"},
                    CorruptCase{
                        "DeepValue",
                        "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                        "nested more than 256"},
                    CorruptCase{"DeepTopLevel", std::string(100000, '[') + std::string(100000, ']'),
                                "nested more than 256"}),
    [](const auto& test) { return std::string(test.param.name); });

// The stamp is passed in, so the clash does not depend on the clock. The plain name and "-1" are
// taken, so "third" gets "-2"; that name is then taken too, and "fourth" gets "-3".
TEST(CorruptFile, EarlierKeptFilesAreNeverOverwritten) {
    TempFolder dir;
    const auto file = dir / "prefs.json";
    const std::string stamp = "20240102-030405";
    writeText(dir / ("prefs.json.corrupt-" + stamp), "first");
    writeText(dir / ("prefs.json.corrupt-" + stamp + "-1"), "second");

    writeText(file, "third");
    auto kept = engine::keepAside(file, stamp);
    ASSERT_EQ(kept.error, "");
    EXPECT_EQ(kept.keptAs, dir / ("prefs.json.corrupt-" + stamp + "-2"));

    writeText(file, "fourth");
    kept = engine::keepAside(file, stamp);
    ASSERT_EQ(kept.error, "");
    EXPECT_EQ(kept.keptAs, dir / ("prefs.json.corrupt-" + stamp + "-3"));

    EXPECT_FALSE(fs::exists(file));
    // The contents are compared as well as the names, because a POSIX rename silently replaces an
    // existing target.
    EXPECT_EQ(readText(dir / ("prefs.json.corrupt-" + stamp)), "first");
    EXPECT_EQ(readText(dir / ("prefs.json.corrupt-" + stamp + "-1")), "second");
    EXPECT_EQ(readText(dir / ("prefs.json.corrupt-" + stamp + "-2")), "third");
    EXPECT_EQ(readText(dir / ("prefs.json.corrupt-" + stamp + "-3")), "fourth");
}

TEST(CorruptFile, TwoBadLoadsInTheSameSecondKeepBoth) {
    TempFolder dir;
    const auto file = dir / "prefs.json";
    LogCapture log;
    writeText(file, "one");
    Preferences first(file);
    // The first load has moved "one" away, so this creates a new file at the same path.
    writeText(file, "two");
    Preferences second(file);
    EXPECT_EQ(log.lines().size(), 2u);
    std::vector<std::string> contents;
    for (const auto& name : keptFiles(dir)) contents.push_back(readText(dir / name));
    // The kept names depend on whether the clock moved on between the loads: a suffix within one
    // second, a new stamp otherwise. Comparing sorted contents holds in both cases.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"one", "two"}));
}

// Failure comes back in the result, not as an exception: keptAs stays empty and error names the
// file.
TEST(CorruptFile, KeepAsideReportsAMissingFile) {
    TempFolder dir;
    const auto kept = engine::keepAside(dir / "absent.json", "20240102-030405");
    EXPECT_TRUE(kept.keptAs.empty());
    EXPECT_NE(kept.error.find("absent.json"), std::string::npos) << kept.error;
}

}  // namespace
