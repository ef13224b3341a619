/*
 * Looks the links up by name in the service settings on each call and hands them to the engine to
 * open.
 */
#include "game/services/outside_links.h"

#include "engine/runtime/app_control.h"
#include "engine/services/leaderboard_settings.h"

namespace lilyhop {

std::string storePageLink() {
    const auto& settings = engine::serviceSettings();
#if defined(__ANDROID__)
    return settings.link("store");
#else
    std::string desktop = settings.link("storeDesktop");
    // An empty desktop link means none is set, so the shared store link serves.
    return desktop.empty() ? settings.link("store") : desktop;
#endif
}

std::string privacyPageLink() {
    return engine::serviceSettings().link("privacy");
}

void openStorePage() {
    engine::openUrl(storePageLink());
}

void openPrivacyPage() {
    engine::openUrl(privacyPageLink());
}

}  // namespace lilyhop
