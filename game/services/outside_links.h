#pragma once
// The game's outside pages, from the service settings' "links": the store
// page ("store" on Android, "storeDesktop" elsewhere, falling back to
// "store") and the privacy page ("privacy"). They open through the engine's
// link opener: http(s) and store links only, handed to the system without a
// shell, and only logged in headless runs. What the open returned is
// checked: when nothing opened, the scene's LinkNotice shows the address on
// screen so the player can type it.
#include <string>

namespace engine {
class Session;
}

namespace lilyhop {

std::string storePageLink(engine::Session& session);
std::string privacyPageLink(engine::Session& session);
// Opens `url`; when it did not open, shows it on the LinkNotice. True if it opened.
bool openOutsidePage(engine::Session& session, const std::string& url);
void openStorePage(engine::Session& session);
void openPrivacyPage(engine::Session& session);

}  // namespace lilyhop
