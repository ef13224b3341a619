#pragma once
// turtControl: the diving turtle. After `delay` the dive clock runs; once it
// exceeds 4 s the turtle holds its frame for 1 s, sinks through six frames
// (0.5 s apart), stays under water for 5 s while its kill zone `dieObject`
// is switched on in its place, and comes up through the same frames in
// reverse. Then the clock counts from 0 again.
//
// Timeline of one dive, from the frame in which the clock passed 4 s:
//   0.0 animation paused        4.0 TotDisappear: image hidden, kill zone on
//   1.0 .. 3.5 sprite_Dis0..5   9.0 image shown (sprite_Dis5), kill zone off
//   9.5 .. 11.5 sprite_Dis4..0, then the animation resumes.
// A full cycle lasts 15.5 s plus the frame in which the clock passes 4 s.
//
// Scene set-up: the turtle draws with an image widget and has a looping
// Animator; `dieObject` is a separate object with a trigger collider whose
// tag tells the frog what it is. The kill zone is switched by activating its
// object, so a frog standing on the turtle is entered when it switches on.
// Missing references only skip what they are needed for; the dive chain goes
// on, so the kill zone keeps its rhythm even without a picture.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class ImageWidget;
}

namespace lilyhop {

class turtControl : public engine::Component {
  public:
    static constexpr const char* kTypeName = "turtControl";
    static void describe(engine::TypeBuilder<turtControl>& t) {
        t.field("delay", &turtControl::delay);
        t.field("sprite_Dis0", &turtControl::sprite_Dis0);
        t.field("sprite_Dis1", &turtControl::sprite_Dis1);
        t.field("sprite_Dis2", &turtControl::sprite_Dis2);
        t.field("sprite_Dis3", &turtControl::sprite_Dis3);
        t.field("sprite_Dis4", &turtControl::sprite_Dis4);
        t.field("sprite_Dis5", &turtControl::sprite_Dis5);
        t.field("dieObject", &turtControl::dieObject);
        t.method("DelayedStart", &turtControl::DelayedStart);
        t.method("firstStageDisappear", &turtControl::firstStageDisappear);
        t.method("secondStageDisappear", &turtControl::secondStageDisappear);
        t.method("thirdStageDisappear", &turtControl::thirdStageDisappear);
        t.method("fourthStageDisappear", &turtControl::fourthStageDisappear);
        t.method("FifthStageDisappear", &turtControl::FifthStageDisappear);
        t.method("SixthStageDisappear", &turtControl::SixthStageDisappear);
        t.method("TotDisappear", &turtControl::TotDisappear);
        t.method("firstStageReappear", &turtControl::firstStageReappear);
        t.method("secondStageReappear", &turtControl::secondStageReappear);
        t.method("thirdStageReappear", &turtControl::thirdStageReappear);
        t.method("fourthStageReappear", &turtControl::fourthStageReappear);
        t.method("FifthStageReappear", &turtControl::FifthStageReappear);
        t.method("SixthStageReappear", &turtControl::SixthStageReappear);
    }

    // Dive clock threshold (s, exceeded strictly) and the fixed step lengths.
    static constexpr float kAfloatTime = 4;
    static constexpr float kHoldTime = 1;        // frame held before the first dive frame
    static constexpr float kFrameTime = 0.5f;    // between dive frames
    static constexpr float kUnderwaterTime = 5;  // kill zone on

    // Editor fields.
    float delay = 0;  // seconds after start before the dive clock may run (staggers a lane)
    // Dive frames, from just awash (0) to almost gone (5).
    engine::SpriteRef sprite_Dis0, sprite_Dis1, sprite_Dis2, sprite_Dis3, sprite_Dis4, sprite_Dis5;
    engine::ObjectRef dieObject;  // kill zone standing in the turtle's place under water

    // Working state (not editor fields).
    engine::CompRef<engine::ImageWidget> thsImg;  // own image widget, taken at start
    bool canDis = false;                          // the dive clock may run (set by DelayedStart)
    float disappTmr = 0;                          // dive clock, seconds
    bool isDisappNow = false;                     // a dive is in progress; the clock is held

    void start() override;
    void update(float dt) override;

    // Delayed-call steps (see the timeline above).
    void DelayedStart();
    void firstStageDisappear();
    void secondStageDisappear();
    void thirdStageDisappear();
    void fourthStageDisappear();
    void FifthStageDisappear();
    void SixthStageDisappear();
    void TotDisappear();
    void firstStageReappear();
    void secondStageReappear();
    void thirdStageReappear();
    void fourthStageReappear();
    void FifthStageReappear();
    void SixthStageReappear();

  private:
    // Shows `frame` on the own image widget (when there is one) and schedules `next`.
    void showFrame(const engine::SpriteRef& frame, const char* next, float after);
    void setAnimationPaused(bool paused);
};

}  // namespace lilyhop
