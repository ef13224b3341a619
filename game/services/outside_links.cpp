#include "game/services/outside_links.h"

#include "engine/runtime/app_control.h"
#include "engine/services/leaderboard_settings.h"
#include "engine/services/url_link.h"
#include "game/services/LinkNotice.h"

namespace lilyhop {

std::string storePageLink() {
    const auto& settings = engine::serviceSettings();
#if defined(__ANDROID__)
    return settings.link("store");
#else
    std::string desktop = settings.link("storeDesktop");
    return desktop.empty() ? settings.link("store") : desktop;
#endif
}

std::string privacyPageLink() {
    return engine::serviceSettings().link("privacy");
}

bool openOutsidePage(engine::Session& session, const std::string& url) {
    if (engine::openUrl(session, url)) return true;
    // A link refused as malformed is not offered to be typed either.
    if (engine::linkProblem(url).empty()) LinkNotice::showAddress(session, url);
    return false;
}

void openStorePage(engine::Session& session) {
    openOutsidePage(session, storePageLink());
}

void openPrivacyPage(engine::Session& session) {
    openOutsidePage(session, privacyPageLink());
}

}  // namespace lilyhop
