#pragma once
// DeathWitness: tells whether a player could have seen what killed a frog.
//
// After every frame it keeps the frog's collider box and its drawn box
// (drawn_look.h), and what showed of the hazards near it (a snake hides in
// the step it catches the frog, so the frame before counts too). When the
// frog dies, judge() names the cause, the kill
// object whose collider the frog's collider touched (its name, with its
// parent's for a part of a mover: "Turtle/Dive"), and what a player saw on
// the frog's drawn box at that moment:
//   "hazard"  the drawn box of a kill object overlapped it;
//   "water"   drawn water not covered by a drawn raft overlapped it;
//   "edge"    the frog had reached the edge of the view;
//   "none"    nothing: an invisible death.
// It only reads the scene; every bot keeps one, so every bot run logs its
// deaths this way.
#include <optional>
#include <string>
#include <vector>

#include "game/autopilot/drawn_look.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace lilyhop::autopilot {

struct DeathVerdict {
    std::string cause = "unknown";
    std::string seen = "none";
    bool invisible() const { return seen == "none"; }
    // " cause=Turtle/Dive seen=water"
    std::string words() const;
};

class DeathWitness {
  public:
    // The tags of the objects that kill and of those that carry the frog.
    DeathWitness(std::vector<std::string> killTags, std::vector<std::string> raftTags);
    // The arcade and retro stages' tags; the survival scenes' tags.
    static DeathWitness stages();
    static DeathWitness survival();

    // After every frame: the frog in play, or nullptr.
    void watch(const engine::SceneObject* frog);
    // The frog followed until now died: judged on the world as it is now and
    // the frog as last seen.
    DeathVerdict judge(engine::World& world) const;
    bool sawFrog() const { return collider_.has_value(); }
    void forget() {
        collider_.reset();
        drawn_.reset();
        nearArt_.clear();
    }

  private:
    // The drawn boxes of the hazards near the frog now.
    std::vector<SeenBox> hazardArtNear(engine::World& world, const SeenBox& frog) const;

    std::vector<std::string> killTags_, raftTags_;
    std::optional<SeenBox> collider_, drawn_;
    std::vector<SeenBox> nearArt_;  // hazards' art near the frog after the last frame
};

}  // namespace lilyhop::autopilot
