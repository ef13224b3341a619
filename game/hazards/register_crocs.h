#pragma once
// Registers the crocodiles, snakes and small props (CrocControl, CrocCtrl,
// SnakeControl, SnakeMan, PoliceSfx, DeathAnimObj) so scenes and templates
// can name them.

namespace lilyhop {

void registerCrocsComponents();

}  // namespace lilyhop
