#pragma once
// Registers the river and lane hazard components (RiverObjects, turtControl,
// RockDisappear, SubmergeFX, GOctrl, UI_SnakeControl) so scenes can name them.

namespace lilyhop {

void registerHazardsComponents();

}  // namespace lilyhop
