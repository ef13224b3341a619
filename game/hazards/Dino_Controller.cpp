/*
 * Turns key presses into hops whose motion and pictures run side by side. update() finds a pressed
 * key, hop() starts tweens for turn, move and scale, and a chain of named delayed calls swaps the
 * frames until RestartRestingAnim ends the hop. allowedToJump ties this together: hop() shuts it
 * and the last call of the chain reopens it. start() has to come first, because it takes the hop
 * length, the rest scale and the body that the other steps use. Trigger contacts act outside this
 * cycle, whether or not a hop is running.
 */
#include "game/hazards/Dino_Controller.h"

#include "engine/components/animator.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"

namespace lilyhop {

namespace {

// The keys, in the order they are tested, with the way each one hops.
struct HopKey {
    const char* key;
    float facingDegrees;  // about the screen axis
    float along;          // +1 forward, -1 backward along the own vertical axis
};
constexpr HopKey kHopKeys[] = {
    {"space", 0, 1},  // up
    {"a", 90, 1},     // left
    {"d", -90, 1},    // right
    {"x", 0, -1},     // down, still facing up
};

// Squash and stretch of a hop.
constexpr float kStretch = 1.25f;
constexpr float kStretchTime = 0.2f;
// The restore starts 0.05 s before the 0.2 s stretch ends and finishes at 0.15 + 0.2 = 0.35 s. The
// lock reopens at 0.525 s, so the scaling of one hop is over before the next can begin.
constexpr float kRestoreDelay = 0.15f;
// Gaps of the hop-frame chain (s).
constexpr float kFirstFrameAfter = 0.1f;
constexpr float kFrameGap = 0.15f;
constexpr float kRestAfterLastFrame = 0.125f;

}  // namespace

// The method names are the strings that invoke() is given below, so a rename has to be made in
// both places.
void Dino_Controller::describe(engine::TypeBuilder<Dino_Controller>& t) {
    t.field("jmpTme", &Dino_Controller::jmpTme);
    t.field("spri0", &Dino_Controller::spri0);
    t.field("spri1", &Dino_Controller::spri1);
    t.field("spri2", &Dino_Controller::spri2);
    t.field("SFX_DinoJump", &Dino_Controller::SFX_DinoJump);
    t.field("jumpAmtReference", &Dino_Controller::jumpAmtReference);
    t.field("Prf_Skull", &Dino_Controller::Prf_Skull);
    t.method("showSprite1", &Dino_Controller::showSprite1);
    t.method("showSprite2", &Dino_Controller::showSprite2);
    t.method("showSprite0", &Dino_Controller::showSprite0);
    t.method("RestartRestingAnim", &Dino_Controller::RestartRestingAnim);
}

void Dino_Controller::start() {
    const engine::Vec3 scale = object().localScale();
    xScal = scale.x;
    yScal = scale.y;
    allowedToJump = true;
    if (engine::SceneObject* ref = jumpAmtReference.get()) {
        // Measured once: a reference 7 units up gives 7 / 14 = 0.5 per hop, and moving it later
        // changes nothing.
        jumpAmt = (ref->position().y - object().position().y) / kHopsToReference;
    }
    rb = object().getComponent<engine::Rigidbody2D>();
}

void Dino_Controller::update(float) {
    const engine::InputSystem& input = world().input();
    for (const HopKey& k : kHopKeys) {
        // A hop shuts the lock, so at most one hop starts per frame.
        if (input.keyPressedThisFrame(k.key) && allowedToJump) hop(k.facingDegrees, k.along);
    }
}

void Dino_Controller::hop(float facingDegrees, float along) {
    engine::SceneObject& self = object();
    // A velocity copied from a river object would otherwise go on carrying the dinosaur while the
    // tween moves it.
    if (engine::Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
    // Turned at once, so the move below already goes along the new facing.
    engine::rotateTo(self, {.z = facingDegrees}, {.time = 0.0f, .ease = engine::Ease::linear});
    engine::moveBy(self, {.y = along * jumpAmt},
                   {.time = jmpTme, .ease = engine::Ease::easeInOutQuad});
    engine::scaleBy(self, engine::xy(kStretch, kStretch),
                    {.time = kStretchTime, .ease = engine::Ease::linear});
    // Goes back to the stored scale instead of dividing by the stretch factor, so repeated hops
    // cannot build up a size error.
    engine::scaleTo(self, engine::xy(xScal, yScal),
                    {.time = kStretchTime, .delay = kRestoreDelay, .ease = engine::Ease::linear});
    invoke("showSprite1", kFirstFrameAfter);
    engine::instantiate(world(), SFX_DinoJump, {0, 0, 0});
    setRestAnimationPaused(true);
    allowedToJump = false;
}

void Dino_Controller::showSprite1() {
    showFrame(spri1);
    invoke("showSprite2", kFrameGap);
}

void Dino_Controller::showSprite2() {
    showFrame(spri2);
    invoke("showSprite0", kFrameGap);
}

void Dino_Controller::showSprite0() {
    showFrame(spri0);
    invoke("RestartRestingAnim", kRestAfterLastFrame);
}

void Dino_Controller::RestartRestingAnim() {
    setRestAnimationPaused(false);
    allowedToJump = true;
}

void Dino_Controller::onTriggerEnter(engine::Collider2D& other) {
    engine::SceneObject& touched = other.object();
    if (touched.compareTag("RiverObject")) {
        auto* theirs = touched.getComponent<engine::Rigidbody2D>();
        engine::Rigidbody2D* mine = rb.get();
        // Copied once on entry, so a later change of the river object's speed is not followed.
        if (theirs && mine) mine->setVelocity(theirs->velocity());
    }
    if (touched.compareTag("Kill")) {
        engine::instantiate(world(), Prf_Skull, object().position(), {0, 0, 0});
        world().destroy(&object());
    }
}

void Dino_Controller::showFrame(const engine::SpriteRef& frame) {
    if (auto* sprite = object().getComponent<engine::SpriteRenderer>()) sprite->sprite = frame;
}

// Without the pause the animator could write its own sprite over the hop frames.
void Dino_Controller::setRestAnimationPaused(bool paused) {
    engine::Animator* anim = object().getComponent<engine::Animator>();
    if (!anim) return;
    if (paused) {
        anim->pause();
    } else {
        anim->resume();
    }
}

}  // namespace lilyhop
