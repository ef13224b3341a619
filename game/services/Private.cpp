#include "game/services/Private.h"

#include "game/services/outside_links.h"

namespace lilyhop {

void Private::openPrivacyLink() {
    openPrivacyPage(session());
}

}  // namespace lilyhop
