#pragma once
// RetroHazardClock: when the kill zones of the retro crocodiles (RetroCroc,
// the jaws) and the sinking lily pads (RetroLillipad, the gone pad) are on.
// Their cycles are fixed and their clocks public, so the windows follow from
// one look, as a player who knows the rhythm reads it off the screen:
//   crocodile: jaws open 5 s, closed 5 s, in turn;
//   sinking pad: orange 7 s, blue 7 s, gone 2 s, in turn; a steady pad never goes.
// A cycle that has not started yet (its delay still running) is taken at its
// worst: the zone may be on at any time from the earliest it could come.
#include "game/autopilot/stage_look.h"

namespace lilyhop::autopilot {

class RetroHazardClock : public ZoneWindows {
  public:
    static constexpr double kPad = 0.05;  // seconds added to each side of a window

    std::optional<std::vector<TimeWindow>> windowsFor(const engine::SceneObject& zone, double now,
                                                      double horizon) const override;
};

}  // namespace lilyhop::autopilot
