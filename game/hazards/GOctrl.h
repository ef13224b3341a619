#pragma once
// GOctrl: the lane mover for objects drawn with an image widget (cars,
// trucks, snakes, retro logs ...). It drifts and wraps like RiverObjects
// (see lane_drift.h) and in addition:
//  - on a wide playfield (wrap borders 10 or more apart at start) it shrinks
//    its object to 85 % so the lanes keep their proportions;
//  - its image widget never catches touches, so a passing mover cannot take
//    a press meant for the on-screen buttons;
//  - a crossing snake (`isLeftSnake` / `isRightSnake`) is destroyed at the
//    border it drifts towards instead of wrapping; the flags only act at that
//    border, so a left snake drifting right wraps like any other mover;
//  - with `Animte` it cycles two, four or eight frames on its image widget,
//    the first change `SprtCge2` seconds after start:
//      FrtSprt  shows Sprt_Frt,    next after SprtCge1
//      ScndSprt shows Sprt_Snd,    next after SprtCge2 (two frames: back to FrtSprt)
//      ThrdSprt shows Sprt_Thrd,   next after SprtCge3
//      FthSprt  shows Sprt_Fth,    next after SprtCge4 (four frames: back to FrtSprt)
//      FithSprt .. EgthSprt show frames five to eight, each for SprtCge1,
//      then back to FrtSprt.
//  - every solid collision is written to the log as "Name (ColliderType)".
// A mover disabled in the scene (a waiting crossing snake) starts only once
// it is enabled. Missing borders skip the shrink and the wrap; a missing
// body skips the push; a missing image skips the frame changes.
#include <string>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class Rigidbody2D;
}

namespace lilyhop {

class GOctrl : public engine::Component {
  public:
    static constexpr const char* kTypeName = "GOctrl";
    static void describe(engine::TypeBuilder<GOctrl>& t) {
        t.field("speed", &GOctrl::speed);
        t.field("left", &GOctrl::left);
        t.field("drawnFacing", &GOctrl::drawnFacing);
        t.field("isRetro", &GOctrl::isRetro);
        t.field("isLeftSnake", &GOctrl::isLeftSnake);
        t.field("isRightSnake", &GOctrl::isRightSnake);
        t.field("Animte", &GOctrl::Animte);
        t.field("is4Sprt", &GOctrl::is4Sprt);
        t.field("is8Sprt", &GOctrl::is8Sprt);
        t.field("Sprt_Frt", &GOctrl::Sprt_Frt);
        t.field("Sprt_Snd", &GOctrl::Sprt_Snd);
        t.field("Sprt_Thrd", &GOctrl::Sprt_Thrd);
        t.field("Sprt_Fth", &GOctrl::Sprt_Fth);
        t.field("Sprt_Fith", &GOctrl::Sprt_Fith);
        t.field("Sprt_Sxth", &GOctrl::Sprt_Sxth);
        t.field("Sprt_Sventh", &GOctrl::Sprt_Sventh);
        t.field("Sprt_Egth", &GOctrl::Sprt_Egth);
        t.field("SprtCge1", &GOctrl::SprtCge1);
        t.field("SprtCge2", &GOctrl::SprtCge2);
        t.field("SprtCge3", &GOctrl::SprtCge3);
        t.field("SprtCge4", &GOctrl::SprtCge4);
        t.method("FrtSprt", &GOctrl::FrtSprt);
        t.method("ScndSprt", &GOctrl::ScndSprt);
        t.method("ThrdSprt", &GOctrl::ThrdSprt);
        t.method("FthSprt", &GOctrl::FthSprt);
        t.method("FithSprt", &GOctrl::FithSprt);
        t.method("SxthSprt", &GOctrl::SxthSprt);
        t.method("SventhSprt", &GOctrl::SventhSprt);
        t.method("EgthSprt", &GOctrl::EgthSprt);
    }

    // Playfield width (wrap border distance, world units) from which movers shrink.
    static constexpr float kWideField = 10;
    static constexpr float kWideFieldScale = 0.85f;

    // Editor fields.
    float speed = 0;            // strength of the one push (force units); raised at start
    bool left = false;          // true: drifts to the left
    std::string drawnFacing;    // "left" / "right": way the art points; mirrored to face the drift
    bool isRetro = false;       // retro stage object: smaller start-up raise of speed
    bool isLeftSnake = false;   // left-drifting crossing snake: destroyed at the left border
    bool isRightSnake = false;  // right-drifting crossing snake: destroyed at the right border
    bool Animte = false;        // run the frame cycle
    bool is4Sprt = false;       // four-frame cycle (neither flag: two frames)
    bool is8Sprt = false;       // eight-frame cycle; wins over is4Sprt
    engine::SpriteRef Sprt_Frt, Sprt_Snd, Sprt_Thrd, Sprt_Fth;       // frames one to four
    engine::SpriteRef Sprt_Fith, Sprt_Sxth, Sprt_Sventh, Sprt_Egth;  // frames five to eight
    // Frame times in seconds (which frame uses which: see above).
    float SprtCge1 = 0, SprtCge2 = 0, SprtCge3 = 0, SprtCge4 = 0;

    // Working state, set by the start step (not editor fields).
    engine::CompRef<engine::Rigidbody2D> rb;  // own rigid body
    engine::ObjectRef L_HorizReset;           // object tagged "L_HorizReset"
    engine::ObjectRef R_HorizReset;           // object tagged "R_HorizReset"
    float scrWdth = 0;  // right border x - left border x at start (world units)

    void start() override;
    void update(float dt) override;
    void onCollision(engine::Collider2D& other) override;

    // Frame-cycle steps, each run by a delayed call of the one before.
    void FrtSprt();
    void ScndSprt();
    void ThrdSprt();
    void FthSprt();
    void FithSprt();
    void SxthSprt();
    void SventhSprt();
    void EgthSprt();

    // The log line written for a solid collision with `other`: "Name (ColliderType)".
    static std::string collisionLine(const engine::Collider2D& other);

  private:
    // Shows `frame` on the own image widget (when there is one) and schedules `next`.
    void showFrame(const engine::SpriteRef& frame, const char* next, float after);
};

}  // namespace lilyhop
