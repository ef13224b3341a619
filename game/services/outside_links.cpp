/*
 * Picks the store or privacy address from the session's service settings and opens it, falling
 * back to an on-screen notice when a well-formed link does not open.
 */
#include "game/services/outside_links.h"

#include "engine/runtime/app_control.h"
#include "engine/services/leaderboard_settings.h"
#include "engine/services/url_link.h"
#include "game/services/LinkNotice.h"

namespace lilyhop {

std::string storePageLink(engine::Session& session) {
    const auto& settings = engine::serviceSettings(session);
#if defined(__ANDROID__)
    return settings.link("store");
#else
    std::string desktop = settings.link("storeDesktop");
    return desktop.empty() ? settings.link("store") : desktop;
#endif
}

std::string privacyPageLink(engine::Session& session) {
    return engine::serviceSettings(session).link("privacy");
}

bool openOutsidePage(engine::Session& session, const std::string& url) {
    if (engine::openUrl(session, url)) return true;
    // A link refused as malformed is not offered to be typed either.
    if (engine::linkProblem(url).empty()) LinkNotice::showAddress(session, url);
    // Still false when the notice was shown: the result tells whether the page opened, not whether
    // the player got the address.
    return false;
}

void openStorePage(engine::Session& session) {
    // The result can be dropped because openOutsidePage has already dealt with a failed open.
    openOutsidePage(session, storePageLink(session));
}

void openPrivacyPage(engine::Session& session) {
    openOutsidePage(session, privacyPageLink(session));
}

}  // namespace lilyhop
