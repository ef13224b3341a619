#pragma once
// What a player sees of an object: the boxes of the pictures drawn for it.
//
// The drawn box of an object is the smallest upright box holding the opaque
// pixels of every sprite and image drawn now on the object and its children
// (enabled, on an active object, at least a quarter opaque; texts left out).
// An object with nothing drawn is invisible: the person-like pilot never
// sees it, and a death on it is an invisible death.
//
// Drawn water is the art of a river: a sprite whose name holds "water", or
// a plain image (no sprite) whose colour is mostly blue (the retro river).
#include <optional>
#include <vector>

#include "game/autopilot/drift_box.h"

namespace engine {
class Drawable;
class SceneObject;
class World;
}  // namespace engine

namespace lilyhop::autopilot {

struct SeenBox {
    float x = 0, y = 0;          // centre
    float halfW = 0, halfH = 0;  // half extents
    bool overlaps(const SeenBox& o) const;
    SeenBox united(const SeenBox& o) const;
};

// The box one drawable covers now; nullopt when it draws nothing that shows
// (no sprite art, transparent, disabled, a text).
std::optional<SeenBox> drawnBoxOf(const engine::Drawable& drawable);
// The union of the drawn boxes on the object and its children.
std::optional<SeenBox> drawnBoxOf(const engine::SceneObject& object);

// Scenery that kills where it stands, drawn by art beside the kill object
// rather than on it: hedges, filled home slots, walls (sprites whose name
// holds "hedge", "slot", "home" or "wall").
bool isKillingSceneryArt(const engine::Drawable& drawable);
std::vector<SeenBox> killingScenery(const engine::World& world);

// What a player sees of a kill object: its own drawn box; for a part of a
// drawn mover (a crocodile's jaws, a child without a body of its own) or for
// one that stands still (no rigid body up its hierarchy) under killing
// scenery, its own box. nullopt: nothing of it shows.
std::optional<SeenBox> hazardArtOf(const engine::SceneObject& killer, const SeenBox& colliderBox,
                                   const std::vector<SeenBox>& scenery);

bool isWaterArt(const engine::Drawable& drawable);
// Every drawn water box in the world now.
std::vector<SeenBox> drawnWater(const engine::World& world);

// Whether the box stands beyond the edge of the main camera's view (its
// centre does), and a box moved onto what was seen of it.
bool pastViewEdge(engine::World& world, const DriftBox& box);
void takeSeen(DriftBox& box, const SeenBox& seen);

// The parts of [from, to] that none of `cover` (pairs from, to) covers.
std::vector<std::pair<float, float>> uncovered(float from, float to,
                                               std::vector<std::pair<float, float>> cover);

}  // namespace lilyhop::autopilot
