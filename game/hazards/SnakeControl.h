#pragma once
// SnakeControl: the snake of the arcade stages, sent across the playfield once
// by SnakeMan.
//
// Start step: switches the own box collider off (a fresh snake cannot touch
// anything for its first 1.5 s, so one spawned on the frog does not catch
// it), draws its push strength `sped` from 0.0015 .. 0.0025 and gives the own
// rigid body one push of 2 x sped towards its side (the lane drift of
// lane_drift.h, without the start-up raise), shows `sprite_Dis0`, starts the
// crawl cycle (sprite0 .. sprite3, 0.1 s each, for the snake's whole life,
// hidden or not) and schedules TurnOnColl after 1.5 s.
//
// On entering a trigger, each of these is tested in turn:
//  - the wrap border it crawls towards ("L_HorizReset" when `left`,
//    "R_HorizReset" otherwise): the snake is removed 0.5 s later, so it
//    slides out of view first; the other border lets it pass;
//  - "SnakeKillColl": the snake is removed at once;
//  - "Player": the snake stops, hides, leaves the eating animation
//    `SnkDethAnim` where it is and crawls on 1 s later (ReStatMve) at its own
//    speed and in its own direction. The frog's death is the frog's business.
//
// Scene set-up: the snake carries a Rigidbody2D (no gravity, no drag, a mass
// that makes 2 x sped a sensible speed), a SpriteRenderer and a BoxCollider2D
// trigger; the wrap borders carry trigger colliders so the snake can meet
// them. Its tag tells the frog it is deadly ("SnakeKill").
// Missing parts only skip what they are needed for.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/effects/destroy_deadline.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace lilyhop {

class SnakeControl : public engine::Component {
  public:
    static constexpr const char* kTypeName = "SnakeControl";
    static void describe(engine::TypeBuilder<SnakeControl>& t) {
        t.field("left", &SnakeControl::left);
        t.field("SnkDethAnim", &SnakeControl::SnkDethAnim);
        t.field("sprite_Dis0", &SnakeControl::sprite_Dis0);
        t.field("sprite_Dis1", &SnakeControl::sprite_Dis1);
        t.field("sprite_Dis2", &SnakeControl::sprite_Dis2);
        t.field("sprite_Dis3", &SnakeControl::sprite_Dis3);
        t.field("isNewSnk", &SnakeControl::isNewSnk);
        t.method("sprite0", &SnakeControl::sprite0);
        t.method("sprite1", &SnakeControl::sprite1);
        t.method("sprite2", &SnakeControl::sprite2);
        t.method("sprite3", &SnakeControl::sprite3);
        t.method("TurnOnColl", &SnakeControl::TurnOnColl);
        t.method("ReStatMve", &SnakeControl::ReStatMve);
    }

    // Push strength range (force units), drawn uniformly at start.
    static constexpr float kMinSped = 0.0015f;
    static constexpr float kMaxSped = 0.0025f;
    static constexpr float kHarmlessTime = 1.5f;  // seconds with the collider off at start
    static constexpr float kCrawlFrameTime = 0.1f;
    static constexpr float kBorderRemovalDelay = 0.5f;  // seconds from its far border to removal
    static constexpr float kEatingTime = 1;             // seconds stopped and hidden after a catch

    // Editor fields.
    bool left = false;                // true: crawls to the left; false: to the right
    engine::TemplateRef SnkDethAnim;  // eating animation, copied where the snake catches the frog
    engine::SpriteRef sprite_Dis0, sprite_Dis1, sprite_Dis2, sprite_Dis3;  // crawl frames
    // True: the snake draws itself some other way; it takes no sprite renderer,
    // so the crawl frames and the hiding while it eats show nothing. It still
    // becomes touchable after 1.5 s and moves like any snake, so it stays a
    // hazard and still leaves at its far border.
    bool isNewSnk = false;

    // Working state, set by the start step (not editor fields).
    float sped = 0;                                  // push strength (force units)
    engine::CompRef<engine::Rigidbody2D> rb;         // own rigid body
    engine::CompRef<engine::SpriteRenderer> s_Rend;  // own sprite renderer (none when isNewSnk)

    void start() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // Crawl frames: each shows its sprite and schedules the next after 0.1 s.
    void sprite0();
    void sprite1();
    void sprite2();
    void sprite3();
    // Switches the own box collider on.
    void TurnOnColl();
    // Ends eating: shows the snake and pushes it once more, as at start.
    void ReStatMve();

  private:
    void push();
    void showFrame(const engine::SpriteRef& frame, const char* next);

    DestroyDeadline removal_;  // armed at the far border
    // ReStatMve calls still to come. A snake that catches a second frog while
    // it eats waits 1 s after the last catch and is pushed only once, so it
    // never ends up crawling faster than its own speed.
    int pendingRestarts_ = 0;
};

}  // namespace lilyhop
