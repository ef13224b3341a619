// Board file text, service settings and outside links: what is accepted and
// what is refused, with the reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/leaderboard_settings.h"
#include "engine/services/local_board.h"
#include "engine/services/local_board_format.h"
#include "engine/services/url_link.h"

namespace {

TEST(BoardFormat, FormatAndParseRoundTrip) {
    // The 7 is reported after the 3 yet must come out at the front, since entries are ranked by
    // score and not by arrival.
    engine::BoardTable boards;
    engine::addReport(boards["a"], 3, "2026-01-02");
    engine::addReport(boards["a"], 7, "2026-01-03");
    engine::addReport(boards["b \xc3\xa9"], -1, "2026-02-28");
    const auto parsed = engine::parseBoardText(engine::formatBoardText(boards));
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.boards, boards);
    EXPECT_EQ(parsed.boards.at("a").top.front().score, 7);
    // The byte 0xff never occurs in valid UTF-8, so formatting throws for this id, while the
    // two-byte sequence \xc3\xa9 above passes.
    EXPECT_THROW(engine::formatBoardText({{"\xff", {}}}), std::invalid_argument);
}

TEST(BoardFormat, DatesAreCheckedByTheirForm) {
    // The month has to be 01 to 12, but the day is not checked against the calendar: 2026-02-31
    // passes. An accepted date is therefore well formed, not necessarily a real day.
    for (const char* ok : {"2026-12-24", "0001-01-01", "2026-02-31"})
        EXPECT_TRUE(engine::isBoardDate(ok)) << ok;
    for (const char* bad :
         {"2026-13-01", "2026-00-10", "2026-1-01", "26-12-24", "2026-12-24T", "2026/12/24", ""})
        EXPECT_FALSE(engine::isBoardDate(bad)) << bad;
}

TEST(ServiceSettings, TheShippedFileLoads) {
    const auto s = engine::loadServiceSettings(LILYHOP_ASSET_DIR "/settings/services.json");
    EXPECT_FALSE(s.board("leaderboard_ribbitry_world_rankings").empty());
    EXPECT_FALSE(s.iosBoard.empty());
    for (const char* name : {"store", "storeDesktop", "privacy"})
        EXPECT_EQ(engine::linkProblem(s.link(name)), "") << name;
    EXPECT_FALSE(s.localSignInFails);
}

TEST(ServiceSettings, BrokenFilesNameTheMemberAndValue) {
    // Each message gives the dotted path of the member, and the refused value where there is one
    // to quote. An unknown member such as bords is an error too, so a misspelt name does not go
    // unnoticed.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"links\": {\"privacy\": \"file:///etc/passwd\"}}",
         "links.privacy: \"file:///etc/passwd\" is refused"},
        {"{\"links\": {\"store\": 3}}", "links.store: expected a string, got 3"},
        {"{\"boards\": {\"world\": \"has space\"}}", "boards.world: \"has space\" is refused"},
        {"{\"localBoard\": {\"signInFails\": \"yes\"}}",
         "localBoard.signInFails: expected true or false"},
        {"{\"bords\": {}}", "unknown member \"bords\""},
        {"[1]", "expected a JSON object"},
    };
    for (const auto& [text, message] : cases) {
        try {
            engine::parseServiceSettings(text, "settings/services.json");
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("settings/services.json: " + message),
                      std::string::npos)
                << e.what();
        }
    }
    // A leading // comment is allowed in the settings text. A link that is not set reads as an
    // empty string, which linkProblem refuses, so a missing link cannot pass as a usable one.
    const auto s =
        engine::parseServiceSettings("// a note\n{\"localBoard\": {\"signInFails\": true}}", "x");
    EXPECT_TRUE(s.localSignInFails);
    EXPECT_EQ(s.link("privacy"), "");
}

TEST(OutsideLinks, OnlyPlainWebAndStoreLinksPass) {
    // An empty result means the link is accepted; otherwise the text says what is wrong with it.
    for (const char* ok : {"https://lilyhop.example.org/privacy", "http://a.b:8080/x?y=1#z",
                           "market://details?id=org.lilyhop.game", "https://host"})
        EXPECT_EQ(engine::linkProblem(ok), "") << ok;
    for (const char* bad :
         {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b.org",
          "https://x.org/\"; rm -rf ~", "https://x.org/`id`", "https://-x.org/", "https://x..org",
          "https://x.org:port/", "market://details?id=", "market://search?q=x",
          "market://details?id=a;b", "https://x.org/\n", "https://\xc3\xa9.org"})
        EXPECT_NE(engine::linkProblem(bad), "") << bad;
    // Each character here is allowed, so length alone causes the refusal: the 14 characters of the
    // prefix put the link 14 over kMaxLinkLength.
    EXPECT_NE(engine::linkProblem("https://x.org/" + std::string(engine::kMaxLinkLength, 'a')), "");
}

}  // namespace

TEST(BoardFormat, TodayIsABoardDate) {
    // Reads the real clock but checks only the form, so the outcome does not depend on the day of
    // the run.
    EXPECT_TRUE(engine::isBoardDate(engine::localDate())) << engine::localDate();
}
