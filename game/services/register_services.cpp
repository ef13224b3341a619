/*
 * Enters the services components in the engine's registry, so that scene and template files can
 * name them. Each registration works from the component type alone; ratBtn, for instance, brings
 * its own kTypeName and a describe that lists its fields and methods. No component is created
 * here.
 */
#include "game/services/register_services.h"

#include "engine/core/component_type.h"
#include "game/services/BoardNameEntry.h"
#include "game/services/IOS_LeaderboardUI.h"
#include "game/services/LB_ExitBtn.h"
#include "game/services/LeaderboardUI.h"
#include "game/services/Leaderboard_Google.h"
#include "game/services/LeaveApp.h"
#include "game/services/LinkNotice.h"
#include "game/services/LiveLeaderboardObj.h"
#include "game/services/LocalBoardPanel.h"
#include "game/services/MySteamManager.h"
#include "game/services/NameKey.h"
#include "game/services/Private.h"
#include "game/services/PrivyBtn.h"
#include "game/services/RateButton.h"
#include "game/services/SteamManager.h"
#include "game/services/WorldBoardPanel.h"
#include "game/services/ratBtn.h"

namespace lilyhop {

// Has to run before a scene or template that uses one of these types is loaded. A new services
// component needs its own line here to be loadable by name.
void registerServicesComponents() {
    engine::registerComponent<Leaderboard_Google>();
    engine::registerComponent<LeaderboardUI>();
    engine::registerComponent<IOS_LeaderboardUI>();
    engine::registerComponent<SteamManager>();
    engine::registerComponent<MySteamManager>();
    engine::registerComponent<LB_ExitBtn>();
    engine::registerComponent<LiveLeaderboardObj>();
    engine::registerComponent<LocalBoardPanel>();
    engine::registerComponent<WorldBoardPanel>();
    engine::registerComponent<BoardNameEntry>();
    engine::registerComponent<NameKey>();
    engine::registerComponent<ratBtn>();
    engine::registerComponent<RateButton>();
    engine::registerComponent<Private>();
    engine::registerComponent<PrivyBtn>();
    engine::registerComponent<LeaveApp>();
    engine::registerComponent<LinkNotice>();
    // The leaderboard's state is a record rather than a component, so it goes through its own
    // function.
    registerLeaderboardStateRecord();
}

}  // namespace lilyhop
