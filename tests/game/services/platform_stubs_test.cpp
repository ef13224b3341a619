// The iOS leaderboard and storefront stand-ins, the board ids from the
// settings, and that every services component loads by name.
#include <gtest/gtest.h>

#include "engine/core/component_type.h"
#include "engine/services/leaderboard_settings.h"
#include "game/services/GPGSIds.h"
#include "game/services/IOS_LeaderboardManager.h"
#include "game/services/IOS_LeaderboardUI.h"
#include "game/services/SteamManager.h"
#include "services_kit.h"

namespace {

using services_test::ServicesWorld;

TEST(PlatformStubs, BoardIdsComeFromTheSettingsAndTheIosCallsDoNothing) {
    ServicesWorld s;
    EXPECT_EQ(lilyhop::GPGSIds::leaderboard_ribbitry_world_rankings(s.session),
              engine::serviceSettings(s.session).board("leaderboard_ribbitry_world_rankings"));
    EXPECT_EQ(s.board().shownBoard(),
              lilyhop::GPGSIds::leaderboard_ribbitry_world_rankings(s.session));
    EXPECT_EQ(lilyhop::Leaderboard_Google::resolveBoard(s.session, ""), s.board().shownBoard());
    // A key from the settings is exchanged for the id stored under it, here the same board that is
    // on show.
    EXPECT_EQ(
        lilyhop::Leaderboard_Google::resolveBoard(s.session, "leaderboard_ribbitry_world_rankings"),
        s.board().shownBoard());
    // A name that is not a key in the settings comes back unchanged, so a ready board id can be
    // passed as well.
    EXPECT_EQ(lilyhop::Leaderboard_Google::resolveBoard(s.session, "some_id"), "some_id");

    auto* ui = s.world->createObject("Ios")->addComponent<lilyhop::IOS_LeaderboardUI>();
    EXPECT_EQ(ui->boardId(), engine::serviceSettings(s.session).iosBoard);
    ui->OnLogin("x");
    ui->OnPostScore();
    ui->OnShowLeaderboard();
    lilyhop::LeaderboardManager::AuthenticateToGameCenter();
    lilyhop::IOS_LeaderboardManager::ReportScore(5, "b");
    lilyhop::IOS_LeaderboardManager::ShowLeaderboard();
    EXPECT_TRUE(s.prefs.all().empty());  // "BestScore" is read, never written
    // The log is the first member of the world and captures from before the services are set up,
    // so this covers the setup as well as the calls above.
    EXPECT_TRUE(s.log.lines().empty());
    EXPECT_EQ(engine::socialPlatform(s.session), nullptr);  // nothing signed in
    EXPECT_FALSE(
        s.world->createObject("Store")->addComponent<lilyhop::SteamManager>()->Initialized());
}

TEST(PlatformStubs, EveryServicesComponentIsRegistered) {
    ServicesWorld s;
    // A missing name is printed and the loop goes on, so one run reports them all.
    for (const char* name :
         {"Leaderboard_Google", "LeaderboardUI", "IOS_LeaderboardUI", "SteamManager",
          "MySteamManager", "LB_ExitBtn", "LiveLeaderboardObj", "LocalBoardPanel", "ratBtn",
          "RateButton", "Private", "PrivyBtn", "LeaveApp"})
        EXPECT_NE(engine::componentRegistry().find(name), nullptr) << name;
}

}  // namespace
