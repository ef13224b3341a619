#pragma once
// Dino_Controller: a hopping dinosaur driven straight from four keys, tested
// for a press in this frame in the order "space" (up), "a" (left), "d"
// (right), "x" (down). The first pressed key starts a hop if the hop lock is
// open; keys pressed while it is shut are ignored, not queued.
//
// A hop, jumpAmt long (a fourteenth of the way up to `jumpAmtReference`):
//   0      velocity zeroed (the dinosaur leaves a river object behind); it
//          faces the key's way at once (0, 90 or -90 degrees; "x" faces up
//          and hops backwards); moves along its own vertical axis over
//          jmpTme, easeInOutQuad; scales by 1.25 over 0.2 s and back to the
//          rest scale over 0.2 s from 0.15 s; hop sound; rest animation paused
//   0.1    showSprite1 (spri1)      0.25  showSprite2 (spri2)
//   0.4    showSprite0 (spri0)      0.525 RestartRestingAnim: animation
//                                         resumed, hop lock open
// so hops are at least 0.525 s apart whatever jmpTme is.
//
// Contacts: entering a trigger tagged "RiverObject" copies that object's
// rigid-body velocity (the dinosaur rides it); entering one tagged "Kill"
// leaves `Prf_Skull` at the dinosaur's position and destroys the dinosaur.
// It reads no shared record and reports to no manager.
//
// Scene set-up: a SpriteRenderer for the frames, a trigger collider, a
// Rigidbody2D and a looping Animator (the rest animation) on the dinosaur.
// A missing piece skips only what it is needed for; without the reference
// object the hop length is 0.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class Rigidbody2D;
}

namespace lilyhop {

class Dino_Controller : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Dino_Controller";
    static void describe(engine::TypeBuilder<Dino_Controller>& t);

    // The reference object stands this many hops above the start position.
    static constexpr float kHopsToReference = 14;

    // ---- editor fields
    float jmpTme = 0.2f;                    // duration of the hop move, s
    engine::SpriteRef spri0, spri1, spri2;  // rest frame and the two hop frames
    engine::TemplateRef SFX_DinoJump;       // hop sound
    engine::ObjectRef jumpAmtReference;     // 14 hops above the start position
    engine::TemplateRef Prf_Skull;          // left where the dinosaur dies

    // ---- working state (start step)
    engine::CompRef<engine::Rigidbody2D> rb;  // own rigid body
    bool allowedToJump = false;               // hop lock: a hop may start
    float xScal = 1, yScal = 1;               // rest scale (local x and y)
    float jumpAmt = 0;                        // hop length, world units

    void start() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // Delayed calls: the hop frames and the end of a hop.
    void showSprite1();
    void showSprite2();
    void showSprite0();
    void RestartRestingAnim();

  private:
    // facingDegrees about the screen axis; along = +1 forward, -1 backward
    // on the own vertical axis.
    void hop(float facingDegrees, float along);
    void showFrame(const engine::SpriteRef& frame);
    void setRestAnimationPaused(bool paused);
};

}  // namespace lilyhop
