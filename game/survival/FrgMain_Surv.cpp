/*
 * Turns direction flags into timed hops and judges from the frog's own velocity whether a hop
 * found a disk. A hop zeroes the velocity, closes cnJmp and queues delayed calls; a disk contact
 * copies the disk's velocity onto the frog, and CheckIfDied reads it just after the move ends.
 * Forward hops also feed the score, row, camera and quick-series state, and the series counter
 * later picks the landing sound. The hop frames run alongside as a chain of named calls, with the
 * idle animation off until the chain ends.
 */
#include "game/survival/FrgMain_Surv.h"

#include "engine/components/animator.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "game/arcade/frame_strip.h"
#include "game/arcade/hop_frames.h"
#include "game/arcade/shared_state.h"
#include "game/survival/ObjGen.h"
#include "game/survival/Surv_AppManager.h"
#include "game/survival/camFllw.h"

namespace lilyhop {

namespace {

constexpr float kPopUpDepth = 88;
// Sounds are copied at the origin (they are heard, not seen).
constexpr engine::Vec3 kSoundAt{0, 0, 0};
// Squash of a landing: down to this factor over kSquashTime, back from kSpringDelay.
constexpr float kSquash = 0.7f, kDiskSpring = 1.3f;
// The spring waits 0.201 s, 0.001 s longer than the squash lasts, so the two scale tweens on one
// object do not overlap.
constexpr float kSquashTime = 0.2f, kSpringDelay = 0.201f;

}  // namespace

void FrgMain_Surv::describe(engine::TypeBuilder<FrgMain_Surv>& t) {
    t.field("jmpingTme", &FrgMain_Surv::jmpingTme);
    t.field("jmpAmt", &FrgMain_Surv::jmpAmt);
    t.field("JmpAnimGap", &FrgMain_Surv::JmpAnimGap);
    t.field("SFX_NewFrgJmp", &FrgMain_Surv::SFX_NewFrgJmp);
    t.field("Text_1pt", &FrgMain_Surv::Text_1pt);
    t.field("WF_1pt", &FrgMain_Surv::WF_1pt);
    t.field("WF_2pt", &FrgMain_Surv::WF_2pt);
    t.field("WF_3pt", &FrgMain_Surv::WF_3pt);
    t.field("SFX_JmpLnd_0", &FrgMain_Surv::SFX_JmpLnd_0);
    t.field("SFX_JmpLnd_1", &FrgMain_Surv::SFX_JmpLnd_1);
    t.field("SFX_JmpLnd_2", &FrgMain_Surv::SFX_JmpLnd_2);
    t.field("jmpGapLmt", &FrgMain_Surv::jmpGapLmt);
    t.method("AllwJmp", &FrgMain_Surv::AllwJmp);
    t.method("CheckIfDied", &FrgMain_Surv::CheckIfDied);
    describeHopFrames(t);
}

// ---------------------------------------------------------------- start

void FrgMain_Surv::start() {
    // Presses recorded before this start would otherwise turn into a hop as soon as the lock
    // opens.
    buttons().clearAll();
    thsAnim = object().getComponent<engine::Animator>();
    rigBdy = object().getComponent<engine::Rigidbody2D>();
    cnJmp = false;
    invoke("AllwJmp", 0);
    jmpAmt = kHopLength;
    JmpAnimGap = kFrameGap;
    jmpingTme = kHopTime;
}

// ---------------------------------------------------------------- hops

void FrgMain_Surv::update(float dt) {
    if (cnJmp && testMode().isPlaying) {
        if (CtrlButtonsRecord::take(buttons().Up)) hop(Hop::Up);
        if (CtrlButtonsRecord::take(buttons().Left)) hop(Hop::Left);
        if (CtrlButtonsRecord::take(buttons().Right)) hop(Hop::Right);
    }
    if (camMveCntr == kCameraFromHop) camFllwFollow::in(session()).cnFoll = true;
    // Once the window has passed the counter drops to 0, so later landings play SFX_JmpLnd_0 until
    // a forward hop opens a new series.
    if (canMJ) {
        MJ_Tmr += dt;
        if (MJ_Tmr > jmpGapLmt) {
            jmpCntr = 0;
            canMJ = false;
        }
    }
}

// Queues the whole hop at its start: with T = 0.3 the move ends at 0.3 s, CheckIfDied runs at
// 0.301 s and the lock opens at 0.46 s forward or 0.61 s sideways. The check has to come before
// the lock opens, because a new hop zeroes the velocity it reads.
void FrgMain_Surv::hop(Hop direction) {
    engine::SceneObject& frog = object();
    const float T = jmpingTme;
    const engine::TweenArgs move = engine::linearOver(T);
    float unlockAfter = 2 * T + 0.01f;
    if (direction == Hop::Up) {
        engine::moveBy(frog, {.y = jmpAmt}, move);
        unlockAfter = 1.5f * T + 0.01f;
    } else {
        // Turned first, the move along the frog's own vertical axis goes sideways.
        engine::rotateTo(frog, {.z = direction == Hop::Left ? 90.0f : -90.0f},
                         engine::linearOver(0));
        engine::moveBy(frog, {.y = jmpAmt}, move);
        // Waits until the move has ended, so the frog faces sideways for the whole hop.
        engine::rotateTo(frog, {.z = 0}, engine::linearOver(0, T + 0.001f));
    }
    engine::instantiate(world(), SFX_NewFrgJmp, kSoundAt);
    if (engine::Animator* idle = thsAnim.get()) idle->setEnabled(false);
    invoke("FrgJumpAnim0", 0);
    cnJmp = false;
    // Drops the velocity of the disk being left. Without this a missed hop would keep a non-zero x
    // and pass CheckIfDied.
    setVelocity({0, 0});
    invoke("AllwJmp", unlockAfter);
    invoke("CheckIfDied", T + 0.001f);
    if (direction != Hop::Up) return;
    const engine::Vec3 at = frog.position();
    engine::instantiate(world(), Text_1pt, {at.x, at.y, kPopUpDepth}, {0, 0, 0});
    session().record<UI_TextManagerRecord>().presentScore += 1;
    session().record<UI_TextManagerRecord>().checkScoreDisplay = true;
    session().record<ObjGenRecord>().genNewRw = true;
    camMveCntr += 1;
    countQuickHop();
}

void FrgMain_Surv::countQuickHop() {
    if (!canMJ) {
        jmpCntr = 1;
        canMJ = true;
        MJ_Tmr = 0;  // each series gets the whole window
    }
    jmpCntr += 1;
    if (jmpCntr == 3) jmpCntr = 0;
}

void FrgMain_Surv::AllwJmp() {
    cnJmp = true;
}

// Compares with exactly 0 because hop writes that value itself and a landing overwrites it; with
// no body the frog is left alive.
void FrgMain_Surv::CheckIfDied() {
    const engine::Rigidbody2D* body = rigBdy.get();
    if (body && body->velocity().x == 0) die();
}

// The index must be 0 to 8, the range of the table. Index 3 shows FrgJmp_Spr3 and queues
// FrgJumpAnim4; index 8 queues JmpAnimEnd. Nine gaps of 0.02 s make 0.18 s, so the idle animation
// returns before a 0.3 s hop ends.
void FrgMain_Surv::showFrame(int index) {
    const engine::SpriteRef* frames[] = {&FrgJmp_Spr0, &FrgJmp_Spr1, &FrgJmp_Spr2,
                                         &FrgJmp_Spr3, &FrgJmp_Spr4, &FrgJmp_Spr5,
                                         &FrgJmp_Spr6, &FrgJmp_Spr7, &FrgJmp_Spr8};
    if (auto* renderer = object().getComponent<engine::SpriteRenderer>())
        renderer->sprite = *frames[index];
    invoke(index == 8 ? std::string("JmpAnimEnd") : numbered("FrgJumpAnim", index + 1), JmpAnimGap);
}

void FrgMain_Surv::FrgJumpAnim0() {
    showFrame(0);
}
void FrgMain_Surv::FrgJumpAnim1() {
    showFrame(1);
}
void FrgMain_Surv::FrgJumpAnim2() {
    showFrame(2);
}
void FrgMain_Surv::FrgJumpAnim3() {
    showFrame(3);
}
void FrgMain_Surv::FrgJumpAnim4() {
    showFrame(4);
}
void FrgMain_Surv::FrgJumpAnim5() {
    showFrame(5);
}
void FrgMain_Surv::FrgJumpAnim6() {
    showFrame(6);
}
void FrgMain_Surv::FrgJumpAnim7() {
    showFrame(7);
}
void FrgMain_Surv::FrgJumpAnim8() {
    showFrame(8);
}

void FrgMain_Surv::JmpAnimEnd() {
    if (engine::Animator* idle = thsAnim.get()) idle->setEnabled(true);
}

// ---------------------------------------------------------------- contacts

void FrgMain_Surv::onTriggerEnter(engine::Collider2D& other) {
    engine::SceneObject& touched = other.object();
    if (touched.compareTag("Plat_1pt") || touched.compareTag("Plat_2pt") ||
        touched.compareTag("Plat_3pt")) {
        land(touched);
    }
    if (touched.compareTag("RoadKill")) die();
}

void FrgMain_Surv::land(engine::SceneObject& disk) {
    // A disk with no body leaves the frog at zero velocity, which a pending CheckIfDied treats as
    // a miss.
    setVelocity({0, 0});
    if (auto* body = disk.getComponent<engine::Rigidbody2D>()) setVelocity(body->velocity());
    if (auto* box = disk.getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    // Disk: down to 0.7 and up by 1.3, ending at 0.91 of its size.
    engine::scaleBy(disk, {kSquash, kSquash, std::nullopt}, engine::linearOver(kSquashTime));
    engine::scaleBy(disk, {kDiskSpring, kDiskSpring, std::nullopt},
                    engine::linearOver(kSquashTime, kSpringDelay));
    // Frog: down to 0.7 and back to its resting scale.
    engine::scaleBy(object(), {kSquash, kSquash, std::nullopt}, engine::linearOver(kSquashTime));
    // An absolute target, so the frog ends at 0.14 by 0.19 whatever its scale was when the squash
    // began; relative factors like the disk's would shrink it a little with each landing.
    engine::scaleTo(object(), engine::xy(kRestScaleX, kRestScaleY),
                    engine::linearOver(kSquashTime, kSpringDelay));
    // The flash numbers run opposite to the disk's.
    const engine::TemplateRef* flash = disk.compareTag("Plat_1pt")   ? &WF_3pt
                                       : disk.compareTag("Plat_2pt") ? &WF_2pt
                                                                     : &WF_1pt;
    if (engine::SceneObject* copy =
            engine::instantiate(world(), *flash, disk.position(), {0, 0, 0})) {
        copy->setParent(&disk);
        thsFlsh = copy;
    }
    const engine::TemplateRef* sounds[] = {&SFX_JmpLnd_0, &SFX_JmpLnd_1, &SFX_JmpLnd_2};
    // The range test keeps the counter inside the three-entry table; outside it the landing is
    // silent.
    if (jmpCntr >= 0 && jmpCntr <= 2) engine::instantiate(world(), *sounds[jmpCntr], kSoundAt);
}

void FrgMain_Surv::die() {
    // A kill contact and CheckIfDied can both reach this for one frog; the second call ends here,
    // so the death is reported once.
    if (object().isBeingDestroyed()) return;
    world().destroy(&object());
    Surv_AppManagerDeath::in(session()).hsDie = true;
}

void FrgMain_Surv::setVelocity(engine::Vec2 v) {
    if (engine::Rigidbody2D* body = rigBdy.get()) body->setVelocity(v);
}

}  // namespace lilyhop
