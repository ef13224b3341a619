// The board panel of a game pointed at an online board, against a fake
// service in this process: the world ranks with the player's own row and
// "WORLD", this device's board with "THIS DEVICE" when the service is
// stopped, and back; world rows that never overprint; and, through the
// executable, a bot-played survival run posted (queued at the end of the
// session, delivered at the next start) and then ranked on SCORES.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/components/text.h"
#include "engine/components/ui_selection.h"
#include "engine/gfx/font.h"
#include "engine/runtime/replay_file.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_window.h"
#include "game/services/GPGSIds.h"
#include "game/services/WorldBoardPanel.h"
#include "services_kit.h"
#include "tests/engine/services/fake_board_service.h"

namespace {

using board_test::FakeBoardService;
using services_test::ServicesWorld;

engine::Text* textAt(const ServicesWorld& s, const std::string& path) {
    engine::SceneObject* o = s.at(path);
    return o ? o->getComponent<engine::Text>() : nullptr;
}

std::string said(const ServicesWorld& s, const std::string& path) {
    engine::Text* t = textAt(s, path);
    return t ? t->text : "<none>";
}

// The shipped menu with the game pointed at the fake service.
class WorldBoardTest : public ::testing::Test {
  protected:
    WorldBoardTest() {
        s.services.reset();
        s.services = std::make_unique<lilyhop::DesktopServices>(
            s.session, s.fixture.root(), std::nullopt,
            lilyhop::OnlineBoardChoice{service.url(), "Ada"});
        s.board().setDateSource([] { return std::string("2026-12-24"); });
        s.enter("Steam_MainMenu");
        online().setClock([this] { return now; });
    }
    engine::OnlineBoard& online() { return *s.services->online(); }
    // Presses SCORES and lets the answer arrive.
    void openScores() {
        s.click("Canvas/First/Services/Scores");
        online().settle();
        s.run(0.02);
    }
    void closeScores() {
        s.click("Canvas/Board/Exit/Continue");
        s.run(0.2);
    }
    bool active(const std::string& path) const { return s.at(path)->activeInHierarchy(); }
    std::vector<engine::SceneObject*> rows() const {
        return s.at("Canvas/Board/Exit/Rows")->children();
    }

    FakeBoardService service;
    ServicesWorld s;
    double now = 0;
};

TEST_F(WorldBoardTest, ScoresShowsTheWorldWhenTheServiceAnswersAndThisDeviceWhenNot) {
    {
        auto lock = service.lock();
        for (int i = 0; i < 12; ++i)
            service.ranked["survival"].push_back(
                {"p" + std::to_string(i), "Frog " + std::to_string(i), 900 - i * 10});
        service.ranked["survival"].push_back({online().account().playerId(), "Ada", 5});
    }
    s.board().authenticate({});
    s.board().reportScore(300, lilyhop::GPGSIds::leaderboard_ribbitry_world_rankings(s.session),
                          {});
    s.run(0.02);

    openScores();
    ASSERT_TRUE(active("Canvas/Board/Exit"));
    EXPECT_EQ(said(s, "Canvas/Board/Exit/Source"), "WORLD");
    EXPECT_TRUE(active("Canvas/Board/Exit/WorldHeads"));
    EXPECT_FALSE(active("Canvas/Board/Exit/DateHead"));
    ASSERT_EQ(rows().size(), 10u);
    EXPECT_EQ(said(s, rows()[0]->path() + "/Rank"), "1.");
    EXPECT_EQ(said(s, rows()[0]->path() + "/Name"), "Frog 0");
    EXPECT_EQ(said(s, rows()[0]->path() + "/Score"), "900");
    EXPECT_EQ(said(s, rows()[9]->path() + "/Rank"), "13.");  // the player, below the top
    EXPECT_EQ(said(s, rows()[9]->path() + "/Name"), "Ada");
    auto* panel = s.at("Canvas/Board")->getComponent<lilyhop::WorldBoardPanel>();
    EXPECT_EQ(textAt(s, rows()[9]->path() + "/Name")->color(), panel->youColor);
    EXPECT_NE(textAt(s, rows()[8]->path() + "/Name")->color(), panel->youColor);
    closeScores();
    EXPECT_TRUE(rows().empty());

    service.stop();
    openScores();
    ASSERT_TRUE(active("Canvas/Board/Exit"));
    EXPECT_EQ(said(s, "Canvas/Board/Exit/Source"), "THIS DEVICE");
    EXPECT_FALSE(active("Canvas/Board/Exit/WorldHeads"));
    EXPECT_TRUE(active("Canvas/Board/Exit/DateHead"));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(said(s, rows()[0]->path() + "/Score"), "300");
    EXPECT_EQ(said(s, rows()[0]->path() + "/Date"), "2026-12-24");
    closeScores();

    service.start();
    openScores();
    EXPECT_EQ(said(s, "Canvas/Board/Exit/Source"), "WORLD");
    EXPECT_EQ(rows().size(), 10u);
}

// WATCH #1 beside CONTINUE on the world board (reached with the arrow keys
// too) and gone with this device's board. Pressed, it downloads the first
// row's run and asks the window to watch it, from the game's cache folder;
// a run the service does not have, a file the replay reader refuses and one
// of another build are not watched, and the button says which.
TEST_F(WorldBoardTest, WatchNumberOneDownloadsTheBestRunAndWatchesItWhenItWillPlay) {
    test_support::TempFolder cache;
    ASSERT_EQ(setenv("XDG_CACHE_HOME", cache.path().c_str(), 1), 0);
    auto replayOf = [](const std::string& build) {
        engine::Replay r;
        r.build = build;
        r.mode = "survival";
        r.scene = "Survival_Endless";
        r.seed = 5;
        r.endFrame = 600;
        r.final.score = 900;
        return engine::formatReplay(r);
    };
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // none: the service has no replay of the run
        const char* says;                  // the button after the answer; "" when watched
    };
    const Case cases[] = {
        {"a replay of this build", replayOf(engine::buildVersion()), ""},
        {"another build's", replayOf("0.0.1-elsewhere"), "OTHER VERSION"},
        {"a changed file", replayOf(engine::buildVersion()) + "999 down w\n", "NO REPLAY"},
        {"none on the service", std::nullopt, "NO REPLAY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            auto lock = service.lock();
            service.ranked["survival"] = {{"p1", "Frog", 900, "best1"}};
            service.replays.clear();
            if (c.bytes) service.replays["best1"] = *c.bytes;
        }
        openScores();
        ASSERT_EQ(said(s, "Canvas/Board/Exit/Source"), "WORLD");
        ASSERT_TRUE(active("Canvas/Board/Exit/WatchBest"));
        EXPECT_EQ(said(s, "Canvas/Board/Exit/WatchBest/Label"), "WATCH #1");
        EXPECT_LT(s.at("Canvas/Board/Exit/Continue")->position().x, -1.0f);
        EXPECT_GT(s.at("Canvas/Board/Exit/WatchBest")->position().x, 1.0f);
        engine::UiSelection::select(*s.world, s.at("Canvas/Board/Exit/Continue"));
        engine::UiSelection::navigate(*s.world, {1, 0});
        EXPECT_EQ(engine::UiSelection::selected(*s.world), s.at("Canvas/Board/Exit/WatchBest"));

        s.click("Canvas/Board/Exit/WatchBest");
        EXPECT_EQ(said(s, "Canvas/Board/Exit/WatchBest/Label"), "LOADING");
        s.click("Canvas/Board/Exit/ModeNext");  // while it downloads: ignored
        online().settle();
        s.run(0.02);
        const auto& request = s.session.app().watchRequest;
        if (*c.says) {
            EXPECT_EQ(said(s, "Canvas/Board/Exit/WatchBest/Label"), c.says);
            EXPECT_EQ(said(s, "Canvas/Board/Exit/Title"), "SURVIVAL SCORES");
            EXPECT_FALSE(request.has_value());
        } else {
            ASSERT_TRUE(request.has_value());
            EXPECT_EQ(request->file, (cache / "lilyhop" / "world-best-survival.replay").string());
            EXPECT_EQ(prefs_test::readText(request->file), *c.bytes);
            EXPECT_EQ(request->backTo, "Steam_MainMenu");
            engine::takeWatchRequest(s.session);
        }
        closeScores();
    }
    // Closed before the run arrives: nothing is watched.
    {
        auto lock = service.lock();
        service.replays["best1"] = replayOf(engine::buildVersion());
    }
    openScores();
    s.click("Canvas/Board/Exit/WatchBest");
    closeScores();
    online().settle();
    s.run(0.02);
    EXPECT_FALSE(s.session.app().watchRequest.has_value());
    {
        auto lock = service.lock();
        EXPECT_EQ(service.replayReads.size(), 5u);
    }
    service.stop();
    openScores();
    EXPECT_EQ(said(s, "Canvas/Board/Exit/Source"), "THIS DEVICE");
    EXPECT_FALSE(active("Canvas/Board/Exit/WatchBest"));
    EXPECT_FLOAT_EQ(s.at("Canvas/Board/Exit/Continue")->position().x, 0.0f);
    unsetenv("XDG_CACHE_HOME");
}

// The world board says so when the service did not rank the player's last
// run of the shown mode, and which kind of refusal it was.
TEST_F(WorldBoardTest, TheWorldBoardSaysWhenThePlayersLastRunWasNotRanked) {
    const std::pair<const char*, const char*> cases[] = {
        {"unknown-build: made by 0.0.1", "WORLD - LAST RUN: OTHER VERSION"},
        {"tampered: the score differs", "WORLD - LAST RUN NOT RANKED"},
    };
    int run = 0;
    for (const auto& [reason, label] : cases) {
        SCOPED_TRACE(reason);
        auto everyAnswer = [this] {  // a write may wait for the one before it
            for (int i = 0; i < 3; ++i) {
                online().settle();
                s.run(0.02);
            }
        };
        online().submitRun("survival", "lilyhop-replay 1\nmode survival\nfinal score " +
                                           std::to_string(++run) + "\n");
        everyAnswer();
        {
            auto lock = service.lock();
            service.runStatus["run" + std::to_string(service.runs.size())] =
                nlohmann::json{{"status", "refused"}, {"reason", reason}}.dump();
        }
        now += 3;
        everyAnswer();
        openScores();
        EXPECT_EQ(said(s, "Canvas/Board/Exit/Source"), label);
        s.click("Canvas/Board/Exit/ModeNext");  // arcade: nothing refused there
        online().settle();
        s.run(0.02);
        EXPECT_EQ(said(s, "Canvas/Board/Exit/Source"), "WORLD");
        s.click("Canvas/Board/Exit/ModePrev");
        online().settle();
        s.run(0.02);
        closeScores();
    }
}

// The name button of the world board opens the on-screen keyboard: keys
// (pressed, and reached with the arrows from the first) type up to 16
// characters, SAVE refuses an empty name and one with a space at an end and
// keeps a good one (the button shows it, and the board is sent it), CANCEL
// keeps the name as it was. This device's board has no name button.
TEST_F(WorldBoardTest, TheNameEntryTypesTheBoardNameOnScreenKeys) {
    const std::string exit = "Canvas/Board/Exit/", entry = "Canvas/Board/Rename/";
    auto key = [&](const std::string& keys) {
        for (char c : keys)
            s.click(c == ' ' ? entry + "Space" : entry + "Keys/Key_" + std::string(1, c));
    };
    auto del = [&](int n) {
        for (int i = 0; i < n; ++i) s.click(entry + "Delete");
    };
    openScores();
    ASSERT_TRUE(active(exit + "NameButton"));
    EXPECT_EQ(said(s, exit + "NameButton/Label"), "NAME: Ada");
    s.click(exit + "NameButton");
    s.run(0.05);
    ASSERT_TRUE(active("Canvas/Board/Rename"));
    EXPECT_EQ(said(s, entry + "Name"), "Ada_");
    EXPECT_EQ(s.at(entry + "Keys")->children().size(), 39u);
    EXPECT_EQ(engine::UiSelection::selected(*s.world), s.at(entry + "Keys/Key_A"));
    engine::UiSelection::navigate(*s.world, {1, 0});
    EXPECT_EQ(engine::UiSelection::selected(*s.world), s.at(entry + "Keys/Key_B"));

    struct Try {
        int deletes;
        const char* keys;
        const char* shown;    // the name line after typing
        const char* problem;  // after SAVE; "" when it was kept
    };
    const Try tries[] = {
        {3, "", "_", "TYPE A NAME FIRST"},
        {0, " A", " A_", "NO SPACE AT EITHER END"},
        {2, "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP", ""},  // the 17th is not taken
    };
    for (const Try& t : tries) {
        SCOPED_TRACE(t.keys);
        del(t.deletes);
        key(t.keys);
        EXPECT_EQ(said(s, entry + "Name"), t.shown);
        s.click(entry + "Save");
        EXPECT_EQ(said(s, entry + "Problem"), t.problem);
        EXPECT_EQ(active("Canvas/Board/Rename"), *t.problem != 0);
    }
    EXPECT_EQ(online().account().name(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(said(s, exit + "NameButton/Label"), "NAME: ABCDEFGHIJKLMNOP");
    EXPECT_EQ(engine::UiSelection::selected(*s.world), s.at(exit + "NameButton"));
    s.run(0.02);
    online().settle();
    s.run(0.02);
    {
        auto lock = service.lock();
        ASSERT_FALSE(service.names.empty());
        EXPECT_EQ(service.names.back().body, R"({"name":"ABCDEFGHIJKLMNOP"})");
    }

    s.click(exit + "NameButton");
    del(16);
    key("FROG-1.X_9");
    s.click(entry + "Cancel");
    EXPECT_FALSE(active("Canvas/Board/Rename"));
    EXPECT_EQ(online().account().name(), "ABCDEFGHIJKLMNOP");
    closeScores();

    service.stop();
    openScores();
    EXPECT_FALSE(active(exit + "NameButton"));
}

// On the world board the arrows step through the three modes (both ways,
// round) and the tabs pick all time or this week; each pick reads that board,
// the title and the empty line name it, and the pressed button keeps the
// keys. This device's board has one mode: no pickers.
TEST_F(WorldBoardTest, TheArrowsAndTabsPickTheWorldBoardsModeAndPeriod) {
    {
        auto lock = service.lock();
        service.ranked["survival"] = {{"p1", "Swimmer", 500}};
        service.ranked["arcade"] = {{"p2", "Racer", 9000}, {"p3", "Hopper", 8000}};
        service.ranked["arcade:week"] = {};
        service.ranked["retro"] = {{"p4", "Oldie", 70}};
    }
    openScores();
    const std::string exit = "Canvas/Board/Exit/";
    EXPECT_EQ(said(s, exit + "Title"), "SURVIVAL SCORES");
    for (const char* picker : {"ModePrev", "ModeNext", "AllTime", "ThisWeek"})
        EXPECT_TRUE(active(exit + picker)) << picker;
    auto* panel = s.at("Canvas/Board")->getComponent<lilyhop::WorldBoardPanel>();
    auto tabColor = [&](const char* tab) {
        return s.at(exit + tab)->getComponent<engine::Button>()->normalColor;
    };
    EXPECT_EQ(tabColor("AllTime"), panel->tabOnColor);
    EXPECT_EQ(tabColor("ThisWeek"), panel->tabOffColor);

    struct Pick {
        const char* press;
        const char *board, *period;  // the board asked for
        const char* title;
        std::size_t rows;
        const char* firstName;  // "" when the board is empty
    };
    const Pick picks[] = {
        {"ModeNext", "arcade", "all", "ARCADE SCORES", 2, "Racer"},
        {"ThisWeek", "arcade", "week", "ARCADE SCORES", 0, ""},
        {"ModeNext", "retro", "week", "RETRO SCORES", 0, ""},
        {"AllTime", "retro", "all", "RETRO SCORES", 1, "Oldie"},
        {"ModeNext", "survival", "all", "SURVIVAL SCORES", 1, "Swimmer"},
        {"ModePrev", "retro", "all", "RETRO SCORES", 1, "Oldie"},
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.press);
        engine::UiSelection::select(*s.world, s.at(exit + p.press));
        s.click(exit + p.press);
        s.click(exit + "ModeNext");  // while the read is on its way: ignored
        online().settle();
        s.run(0.02);
        {
            auto lock = service.lock();
            const std::string& read = service.boardReads.back();
            EXPECT_EQ(read.rfind("/v1/boards/" + std::string(p.board) + "?", 0), 0u) << read;
            EXPECT_NE(read.find("period=" + std::string(p.period)), std::string::npos) << read;
        }
        EXPECT_EQ(said(s, exit + "Title"), p.title);
        ASSERT_EQ(rows().size(), p.rows);
        if (p.rows) {
            EXPECT_EQ(said(s, rows()[0]->path() + "/Name"), p.firstName);
        }
        EXPECT_EQ(active(exit + "Empty"), p.rows == 0);
        EXPECT_EQ(engine::UiSelection::selected(*s.world), s.at(exit + p.press));
    }
    EXPECT_EQ(said(s, exit + "Empty"), "NO RETRO RUNS YET");
    {
        auto lock = service.lock();
        EXPECT_EQ(service.boardReads.size(), 7u);  // the opening read and one per pick
    }
    closeScores();

    service.stop();
    openScores();
    EXPECT_EQ(said(s, exit + "Source"), "THIS DEVICE");
    EXPECT_EQ(said(s, exit + "Title"), "SURVIVAL SCORES");
    EXPECT_EQ(said(s, exit + "Empty"), "NO SURVIVAL RUNS YET");
    for (const char* picker : {"ModePrev", "ModeNext", "AllTime", "ThisWeek"})
        EXPECT_FALSE(active(exit + picker)) << picker;
}

// The longest names, ranks far down and ten-digit scores stay clear of one
// another and inside the card.
TEST_F(WorldBoardTest, WorldRowsNeverOverprint) {
    {
        auto lock = service.lock();
        for (int i = 0; i < 99990; ++i)
            service.ranked["survival"].push_back(
                {"p" + std::to_string(i), "WWWWWWWWWWWWWWWW", 9999999999LL - i});
        service.ranked["survival"].push_back({online().account().playerId(), "Ada", 0});
    }
    openScores();
    ASSERT_EQ(rows().size(), 10u);
    EXPECT_EQ(said(s, rows()[9]->path() + "/Rank"), "99991.");
    const engine::Font font = engine::Font::load(LILYHOP_ASSET_DIR "/fonts/pixel.json");
    auto edges = [&](engine::SceneObject& row, const char* child) {
        engine::SceneObject* o = row.findChild(child);
        auto* t = o->getComponent<engine::Text>();
        const float width =
            static_cast<float>(font.measure(t->text).width) * t->fontSize / font.lineHeight();
        const float x = o->position().x;
        return t->align == "left" ? std::pair{x, x + width} : std::pair{x - width, x};
    };
    const float cardHalf = 3.6f;
    for (engine::SceneObject* row : rows()) {
        const auto [rankLeft, rankRight] = edges(*row, "Rank");
        const auto [nameLeft, nameRight] = edges(*row, "Name");
        const auto [scoreLeft, scoreRight] = edges(*row, "Score");
        EXPECT_GT(rankLeft, -cardHalf) << row->name();
        EXPECT_LT(rankRight + 0.1f, nameLeft) << row->name();
        EXPECT_LT(nameRight + 0.1f, scoreLeft) << row->name();
        EXPECT_LT(scoreRight, cardHalf) << row->name();
    }
}

struct Launch {
    int code = -1;
    std::string out;
};

Launch lilyhop(const std::string& args) {
    const std::string cmd = std::string(LILYHOP_BINARY) + " " + args + " 2>&1";
    Launch r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    while (p && std::fgets(buf, sizeof buf, p)) r.out += buf;
    const int status = p ? pclose(p) : -1;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The shipped game: the bot plays survival with the game pointed at a
// service that is down; its best run waits in the queue. At the next start
// (the address is kept) the service is back: the run goes out from the
// menu, and SCORES shows it ranked.
TEST(WorldBoardRun, ABotsBestRunWaitsForTheServiceAndIsRankedOnScores) {
    FakeBoardService service;
    service.stop();
    prefs_test::TempFolder dir;
    const std::string prefs = " --prefs " + (dir / "prefs.json").string();
    Launch played =
        lilyhop("--headless --autopilot --scene Survival_Endless --seconds 20 --seed 3" + prefs +
                " --board " + service.url() + " --board-name Bot-1");
    ASSERT_EQ(played.code, 0) << played.out;
    ASSERT_TRUE(std::filesystem::exists(dir / "best-survival.replay"));
    const std::string best = prefs_test::readText(dir / "best-survival.replay");
    const auto queue = nlohmann::json::parse(prefs_test::readText(dir / "board-queue.json"));
    ASSERT_EQ(queue["posts"].size(), 1u);
    EXPECT_EQ(queue["posts"][0]["mode"], "survival");
    EXPECT_EQ(queue["posts"][0]["replay"], best);

    service.start();
    prefs_test::writeText(dir / "s.txt",
                          "1 click Canvas/First/Services/Scores\n"
                          "2 screenshot " +
                              (dir / "world.png").string() + "\n");
    Launch menu = lilyhop("--headless --scene Steam_MainMenu --seconds 3" + prefs + " --script " +
                          (dir / "s.txt").string());
    ASSERT_EQ(menu.code, 0) << menu.out;
    {
        auto lock = service.lock();
        ASSERT_EQ(service.runs.size(), 1u) << menu.out;
        EXPECT_EQ(service.runs[0].body, best);
        EXPECT_EQ(service.runs[0].name, "Bot-1");
        ASSERT_EQ(service.ranked["survival"].size(), 1u);
        EXPECT_GT(service.ranked["survival"][0].score, 0);
        EXPECT_EQ(service.boardReads.size(), 1u);
    }
    EXPECT_EQ(nlohmann::json::parse(prefs_test::readText(dir / "board-queue.json"))["posts"].size(),
              0u);
    EXPECT_TRUE(std::filesystem::exists(dir / "world.png"));
    if (const char* keep = std::getenv("LILYHOP_KEEP_SHOTS"))
        std::filesystem::copy_file(dir / "world.png", std::filesystem::path(keep) / "world.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
