/*
 * Passes the button's press, with its session, on to openPrivacyPage.
 */
#include "game/services/Private.h"

#include "engine/core/session.h"
#include "game/services/outside_links.h"

namespace lilyhop {

void Private::openPrivacyLink() {
    openPrivacyPage(session());
}

}  // namespace lilyhop
