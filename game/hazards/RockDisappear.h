#pragma once
// RockDisappear: the sinking rock. After waiting more than max(5 s, `delay`)
// it runs a fixed 20 s pattern on `mainRock`: it shrinks in two steps, is
// gone (scale 0) with the kill zone `deathThing` switched on from 4 s to
// 11 s, grows back in three steps to (0.2, 0.14) and then waits again.
//
//   time  0  scale x 0.75        time 11  scale to (0.1, 0.07), kill zone off
//   time  2  scale x 0.5         time 13  scale to (0.15, 0.11)
//   time  4  scale x 0, zone on  time 15  scale to (0.2, 0.14)
//   time 20  RestartPattern: the wait clock starts again from 0
//
// All tweens and the three delayed calls are issued together when the
// pattern starts; every tween has duration 0, so each change lands at once
// when its delay runs out. The next pattern multiplies from (0.2, 0.14).
// A missing `mainRock` keeps the rock waiting; a missing `deathThing` only
// skips the kill zone.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class RockDisappear : public engine::Component {
  public:
    static constexpr const char* kTypeName = "RockDisappear";
    static void describe(engine::TypeBuilder<RockDisappear>& t) {
        t.field("mainRock", &RockDisappear::mainRock);
        t.field("deathThing", &RockDisappear::deathThing);
        t.field("delay", &RockDisappear::delay);
        t.method("showDeathThing", &RockDisappear::showDeathThing);
        t.method("turnOffDeathThing", &RockDisappear::turnOffDeathThing);
        t.method("RestartPattern", &RockDisappear::RestartPattern);
    }

    // Shortest wait before each pattern (s, exceeded strictly) and the pattern length.
    static constexpr float kMinWait = 5;
    static constexpr float kPatternTime = 20;

    // Editor fields.
    engine::ObjectRef mainRock;    // the rock picture that shrinks and grows
    engine::ObjectRef deathThing;  // kill zone active while the rock is gone
    float delay = 0;               // lower bound, besides 5 s, of the wait (s)

    // Working state (not editor fields).
    float tmr = 0;          // wait clock, seconds; held while a pattern runs
    bool isSrking = false;  // a pattern is running

    void start() override;
    void update(float dt) override;

    // Delayed-call steps of the pattern.
    void showDeathThing();     // activates deathThing (time 4)
    void turnOffDeathThing();  // deactivates deathThing (time 11)
    void RestartPattern();     // ends the pattern (time 20)

  private:
    void startPattern(engine::SceneObject& rock);
};

}  // namespace lilyhop
