#pragma once
// HazardClock: keeps time on the hazards that switch a kill zone on and off
// in their own place, the diving turtles (turtControl) and the sinking rocks
// (RockDisappear), the way a player watches a turtle start to dive. Watching
// every frame, it notes the frame in which each dive or sinking pattern
// began; with the fixed timelines of those hazards that tells when each kill
// zone will be on:
//   turtle: on from 4 s to 9 s after the dive began; the next dive begins
//           15.5 s after the last one, or 4 s after the dive clock started;
//   rock:   on from 4 s to 11 s after the pattern began; the next pattern
//           begins 20 s + max(5 s, delay) after the last one.
// Between dives the hazards' public clocks give the start of the next one.
// A dive already running when the watch began is taken at its worst: its
// zone may be on at any time over what is left of it.
//
// The clock only reads the hazards; it never changes them.
#include <optional>
#include <vector>

#include "engine/core/object_ref.h"
#include "game/autopilot/stage_view.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace lilyhop::autopilot {

class HazardClock {
  public:
    // Padding added to each side of a predicted window, seconds: delayed
    // calls land on frame boundaries.
    static constexpr double kPad = 0.05;

    // Looks at every diving turtle and sinking rock of the world. Call once
    // per frame, after the frame.
    void watch(engine::World& world);

    // The windows, in seconds from the world time `now` and up to `horizon`
    // seconds ahead, in which `zone` is on, if `zone` is the kill zone of a
    // watched hazard; nullopt otherwise.
    std::optional<std::vector<TimeWindow>> windowsFor(const engine::SceneObject& zone, double now,
                                                      double horizon) const;

    // Forgets everything (a new scene).
    void clear() { watched_.clear(); }

  private:
    enum class Kind { Turtle, Rock };
    struct Watched {
        Kind kind = Kind::Turtle;
        engine::ObjectRef owner;  // the object with turtControl or RockDisappear
        engine::ObjectRef zone;   // its kill zone
        bool running = false;     // a dive or pattern is under way
        bool seenStart = false;   // ... and the frame it began in was watched
        double startedAt = 0;     // world time of that frame
        double nextStart = 0;     // world time the next one begins (when not running)
        bool zoneOnNow = false;   // the kill zone is active now
        bool looked = false;      // update() has run at least once
    };
    void rescan(engine::World& world);
    void update(Watched& w, double now);

    std::vector<Watched> watched_;
    double lastScan_ = -1;
    const void* scannedWorld_ = nullptr;
};

}  // namespace lilyhop::autopilot
