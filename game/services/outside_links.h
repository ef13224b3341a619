#pragma once
// The game's outside pages, from the service settings' "links": the store
// page ("store" on Android, "storeDesktop" elsewhere, falling back to
// "store") and the privacy page ("privacy"). They open through the engine's
// link opener: http(s) and store links only, handed to the system without a
// shell, and only logged in headless runs.
#include <string>

namespace lilyhop {

std::string storePageLink();
std::string privacyPageLink();
void openStorePage();
void openPrivacyPage();

}  // namespace lilyhop
