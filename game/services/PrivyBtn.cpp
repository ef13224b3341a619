/*
 * Forwards this button's press to openPrivacyPage with the component's session.
 */
#include "game/services/PrivyBtn.h"

#include "engine/core/session.h"
#include "game/services/outside_links.h"

namespace lilyhop {

void PrivyBtn::Prssd() {
    openPrivacyPage(session());
}

}  // namespace lilyhop
