#pragma once
// The world system that owns and advances every tween of a world (the rules
// are listed in tween.h). Tweens sit in one flat vector; tweens made while the
// system is advancing them (from code their writes run) go to a pending list
// that joins the main one at the end of the pass. Finished and stopped tweens
// are only flagged during a pass and swept out after it, so starting,
// stopping and creating tweens at any time is safe. In steady state (no new
// tweens) a frame allocates nothing.
#include <cstddef>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/tween/tween_record.h"

namespace engine {

class TweenSystem : public WorldSystem {
  public:
    explicit TweenSystem(World& world) : world_(world) {}

    // Adds a tween on the object. Without delay it starts within the call
    // (and a duration 0 takes effect before the call returns). The request's args
    // must be valid (time >= 0, speed > 0, delay >= 0; tween.cpp checks them).
    // Does nothing for an object marked for destruction.
    void add(SceneObject& object, const TweenRequest& request);
    // Stops every tween of the object, running or waiting.
    void stopAll(const SceneObject& object);
    // Tweens of the object running or waiting (0 once it is marked for destruction).
    int count(const SceneObject& object) const;
    // All tweens running or waiting, of every object.
    std::size_t size() const;

    // Starts the tweens whose delay ran out and advances the running ones to
    // the world's (scaled) time; a frame of dt 0 advances nothing. Tweens of
    // objects that are gone are dropped here, unapplied.
    void lateUpdate(World& world, float dt) override;

  private:
    // Starts a tween whose delay is over: applies the replacement rule, reads
    // its start values, and finishes it at once for a zero duration. Returns
    // whether it is still running.
    bool start(Tween& tween, SceneObject& object);
    // Writes the running tween's values for world time `now`; marks it done
    // when a non-looping tween has reached its end.
    void advance(Tween& tween, SceneObject& object, double now);
    // Flags every other started tween of the same object, kind and method.
    // Returns false (and flags nothing) when one of them was asked identically.
    bool replaceRunning(const Tween& tween);
    // Removes finished tweens and those of objects that are gone, then
    // appends the pending ones.
    void sweep();

    World& world_;
    std::vector<Tween> tweens_;
    std::vector<Tween> pending_;  // made during a pass
    bool advancing_ = false;
};

// The world's tween system, added on first use.
TweenSystem& tweenSystem(World& world);

}  // namespace engine
