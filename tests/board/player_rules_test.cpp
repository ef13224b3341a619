/*
 * Pins down the board's rules for player names, ids, secrets, week labels and ranking strings. The
 * tests call plain functions with fixed inputs and need no server or store. Only the salted secret
 * record varies between calls, so it is checked by its properties, not by an exact value.
 */
#include "board/player_rules.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

TEST(PlayerRules, NamesIdsAndSecrets) {
    // The length limit lies between the 16 and 17 character entries. Spaces pass inside a name but
    // not at either end, and the accented letter fails as bytes outside ASCII.
    struct Case {
        const char* name;
        bool ok;
    } names[] = {
        {"Lily", true},
        {"a", true},
        {"Frog_King-2.0 x", true},
        {"sixteen chars ok", true},
        {"seventeen chars x", false},
        {"", false},
        {" lead", false},
        {"trail ", false},
        {"semi;colon", false},
        {"tab\there", false},
        {"caf\xc3\xa9", false},
        {"<b>", false},
    };
    for (const auto& c : names) EXPECT_EQ(board::validName(c.name), c.ok) << c.name;

    EXPECT_TRUE(board::validPlayerId("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(board::validPlayerId("0123456789ABCDEF0123456789abcdef"));  // upper case
    EXPECT_FALSE(board::validPlayerId("0123456789abcdef0123456789abcde"));   // 31
    // This is exactly 32 characters long, so it is refused for its dots, slashes and letters, not
    // for its length.
    EXPECT_FALSE(board::validPlayerId("../../etc/passwd0123456789abcdef"));
    EXPECT_TRUE(board::validSecret(std::string(64, 'f')));
    EXPECT_FALSE(board::validSecret(std::string(63, 'f')));
    EXPECT_EQ(board::defaultName("beefcafe0123456789abcdef01234567"), "FROG-beef");
}

TEST(PlayerRules, SecretRecordIsSaltedAndChecked) {
    // The two secrets differ only in their last character, so a comparison that stopped early
    // would wrongly accept the second.
    const std::string secret(64, 'a'), other = std::string(63, 'a') + "b";
    const std::string a = board::secretRecord(secret), b = board::secretRecord(secret);
    EXPECT_NE(a, b);  // a fresh salt each time
    EXPECT_EQ(a.find(secret), std::string::npos);
    EXPECT_TRUE(board::secretMatches(a, secret));
    EXPECT_TRUE(board::secretMatches(b, secret));
    EXPECT_FALSE(board::secretMatches(a, other));
    // A malformed record must count as no match.
    EXPECT_FALSE(board::secretMatches("no colon", secret));
}

TEST(PlayerRules, IsoWeeksAcrossYearEnds) {
    struct Case {
        year_month_day day;
        const char* week;
    } cases[] = {
        {2027y / January / 1, "2026-W53"},    // a Friday: the week of 31 Dec 2026
        {2027y / January / 4, "2027-W01"},    // the Monday after
        {2024y / December / 30, "2025-W01"},  // a Monday whose Thursday is in 2025
        {2020y / December / 31, "2020-W53"}, {2021y / January / 3, "2020-W53"},  // a Sunday
        {2023y / June / 15, "2023-W24"},
    };
    // An ISO week belongs to the year that holds its Thursday. Adding 23:59 tests the last minute
    // of each day: Sunday 3 January 2021 must still be in 2020-W53, though the next minute starts
    // a new week.
    for (const auto& c : cases)
        EXPECT_EQ(board::isoWeek(sys_days(c.day) + hours(23) + minutes(59)), c.week)
            << static_cast<int>(c.day.year()) << "-" << static_cast<unsigned>(c.day.month()) << "-"
            << static_cast<unsigned>(c.day.day());
}

TEST(PlayerRules, EarlierAcceptedSortsHigherAmongEqualScores) {
    const std::string first = board::rankMember(7, "bbbb"), later = board::rankMember(8, "aaaa");
    EXPECT_GT(first, later);  // boards read members from the highest down
    // Members compare as strings, so the order must hold between numbers of different lengths,
    // here one digit against eleven.
    EXPECT_GT(board::rankMember(9, "x"), board::rankMember(10000000000ull, "x"));
    EXPECT_EQ(board::playerOfMember(first), "bbbb");
}

}  // namespace
