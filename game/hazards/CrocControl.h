#pragma once
// CrocControl: a crocodile drawn with a sprite renderer that keeps its mouth
// shut for 10 s, then shows its teeth for 5 s with its kill zone switched on.
//
// Start step: takes the own sprite renderer, switches the kill zone off, shows
// `sprite_Croc` and schedules DelayedStart after `delay` seconds. From then on
// the bite clock `sprtimer` runs with the frame time; in the first frame in
// which it reaches 10 s (or more) the clock stops and resets, the teeth show,
// the kill zone comes on and resetSpr is scheduled 5 s later, which shuts the
// mouth, switches the zone off and lets the clock run again. So the first bite
// comes `delay` + 10 s after start and then one every 15 s.
//
// Scene set-up: `dieObject` is a separate object with a trigger collider whose
// tag tells the frog what it is. It is switched by activating its object, so a
// frog already standing on the crocodile is entered when the jaws open.
// A missing renderer or kill zone only skips what it is needed for; the bite
// clock keeps its rhythm.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class SpriteRenderer;
}

namespace lilyhop {

class CrocControl : public engine::Component {
  public:
    static constexpr const char* kTypeName = "CrocControl";
    static void describe(engine::TypeBuilder<CrocControl>& t) {
        t.field("sprite_Croc", &CrocControl::sprite_Croc);
        t.field("sprite_CrocTeeth", &CrocControl::sprite_CrocTeeth);
        t.field("delay", &CrocControl::delay);
        t.field("dieObject", &CrocControl::dieObject);
        t.method("DelayedStart", &CrocControl::DelayedStart);
        t.method("resetSpr", &CrocControl::resetSpr);
    }

    static constexpr float kShutTime = 10;  // bite clock threshold, seconds (reached, >=)
    static constexpr float kBiteTime = 5;   // teeth and kill zone on, seconds

    // Editor fields.
    engine::SpriteRef sprite_Croc;       // mouth shut
    engine::SpriteRef sprite_CrocTeeth;  // teeth showing
    float delay = 0;                     // seconds after start before the bite clock may run
    engine::ObjectRef dieObject;         // kill zone, active only while the teeth show

    // Working state (not editor fields).
    engine::CompRef<engine::SpriteRenderer> s_Rend;  // own sprite renderer, taken at start
    bool canDis = false;                             // the bite clock may run
    float sprtimer = 0;                              // bite clock, seconds

    void start() override;
    void update(float dt) override;

    // Lets the bite clock run (scheduled by the start step).
    void DelayedStart();
    // Ends a bite: mouth shut, kill zone off, clock running again.
    void resetSpr();

  private:
    void show(const engine::SpriteRef& sprite);
    void setZoneActive(bool on);
};

}  // namespace lilyhop
