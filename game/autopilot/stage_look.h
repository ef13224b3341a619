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
// With `Eyes::Drawn` (the person-like pilot) it sees only what is drawn
// (drawn_look.h): kill zones and rafts as their drawn boxes, an object with
// nothing drawn not at all, and the frog as wide as it is drawn. Open water
// ("RiverKill" with no art of its own, over drawn water) is what shows of it
// between the drawn rafts; a zone whose centre is beyond the edge of the view is
// the edge of the screen. Diving turtles and sinking rocks keep their
// footprints, since a player watches them go down.
//
// It never changes the world.
#include <optional>
#include <vector>

#include "game/autopilot/hazard_clock.h"
#include "game/autopilot/person_pace.h"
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

enum class Eyes { Colliders, Drawn };

// `horizon`: how many seconds ahead the kill-zone windows are worked out.
// A retro frog (RetroFrogCtrl) is seen as well as the arcade one.
StageView lookAtStage(engine::World& world, const HazardClock& hazards, double horizon,
                      const ZoneWindows* more = nullptr, Eyes eyes = Eyes::Colliders);

// The view as it will be `dt` seconds later if everything in it keeps its
// drift: boxes moved on (with their wraps), windows and validity moved
// earlier, what has run out dropped. The frog is left as it was.
void ageView(StageView& view, double dt);
// The box `dt` seconds on along its predicted path.
DriftBox agedBox(const DriftBox& box, double dt);

// A person's view of the lanes: `view`'s kill zones and rafts become those
// seen `reaction` seconds before `now`, carried on to now by their drift (the
// frog stays as it is now). False while nothing was seen that long ago.
bool seeLanesLate(const DelayedSight<StageView>& sight, double reaction, StageView& view,
                  double now);

}  // namespace lilyhop::autopilot
