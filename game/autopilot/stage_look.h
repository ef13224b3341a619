#pragma once
// lookAtStage(): takes one StageView of the running arcade stage, reading
// only what a player can see: the frog (tag "Player"), every lane object by
// its tag with its collider box (size x world scale) and its drift velocity
// (the rigid body on it or on the lane object it belongs to), the wrap
// borders ("L_HorizReset", "R_HorizReset"), the references ("BottomReference",
// "TopReference"), the free home slots (still tagged "Target0".."Target4"),
// the stage clock and whether play is running. Kill zones that hazards switch
// on and off get their windows from the HazardClock.
//
// It never changes the world.
#include <optional>
#include <vector>

#include "game/autopilot/hazard_clock.h"
#include "game/autopilot/stage_view.h"

namespace engine {
class World;
}

namespace lilyhop::autopilot {

// More kill-zone windows for hazards the HazardClock does not watch (the
// retro crocodiles and lily pads).
class ZoneWindows {
  public:
    virtual ~ZoneWindows() = default;
    virtual std::optional<std::vector<TimeWindow>> windowsFor(const engine::SceneObject& zone,
                                                              double now, double horizon) const = 0;
};

// `horizon`: how many seconds ahead the kill-zone windows are worked out.
// A retro frog (RetroFrogCtrl) is seen as well as the arcade one.
StageView lookAtStage(engine::World& world, const HazardClock& hazards, double horizon,
                      const ZoneWindows* more = nullptr);

}  // namespace lilyhop::autopilot
