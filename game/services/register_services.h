#pragma once
// Makes the services components loadable by name from scene and template files.

namespace lilyhop {

// Registers the leaderboard, storefront, panel, rate, privacy and quit
// components and the leaderboard's state record.
void registerServicesComponents();

}  // namespace lilyhop
