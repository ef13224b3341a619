#pragma once
// FrgMain_Surv: the frog of the platform-hopping test scene. It hops a fixed
// 1.3 units up, left or right (never back), must land on a disk of the row it
// hops to, and rides the disk it lands on.
//
// Input: while its hop lock (cnJmp) is open and Surv_AppManager::isPlaying is
// set, the up, left and right flags (CtrlButtonsRecord) are taken in that
// order, each in the same frame; while the lock is closed they stay set.
//
// Hop timeline (T = jmpingTme = 0.3 s, forced at start): the move runs 0..T,
// linear; at T + 0.001 CheckIfDied judges the hop: a frog whose x velocity is
// exactly 0 did not land on a disk and dies; the lock opens at 1.5 T + 0.01
// (forward) or 2 T + 0.01 (sideways). A forward hop scores 1 on the arcade
// score counter, asks the row generator for a row (ObjGen::genNewRw) and
// counts towards the camera: the third forward hop sets camFllwFollow::cnFoll.
//
// Landing (trigger entry with "Plat_1pt", "Plat_2pt" or "Plat_3pt"): the frog
// takes the disk's velocity, the disk's box goes off (it cannot be landed on
// twice), disk and frog squash and spring back, a flash is copied onto the
// disk (WF_3pt for "Plat_1pt", WF_2pt for "Plat_2pt", WF_1pt for "Plat_3pt")
// and the landing sound of the quick-series counter plays.
//
// Quick series: the first forward hop of a series sets jmpCntr to 1; every
// forward hop then adds 1, wrapping from 3 to 0, so the landings of one series
// sound counters 2, 0, 1, 2, 0 ... A series lasts jmpGapLmt seconds from its
// first hop; MJ_Tmr is set back to 0 at each series start, so every series
// gets the whole window (a timer that ran on would end every later series in
// the frame after it began).
//
// Death: trigger entry with "RoadKill" (the kill objects between disks, the
// screen edges), or a missed hop: the frog is destroyed at once and sets
// Surv_AppManagerDeath::hsDie, and the scene reloads in the next frame.
#include <string_view>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"
#include "game/arcade/test_mode_flags.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

namespace lilyhop {

class FrgMain_Surv : public engine::Component {
  public:
    // The direction flags, read every frame.
    CachedRecord<CtrlButtonsRecord> buttons{*this};
    // The test mode's playing flag, read every frame.
    CachedRecord<Surv_AppManagerRecord> testMode{*this};

    static constexpr const char* kTypeName = "FrgMain_Surv";
    static void describe(engine::TypeBuilder<FrgMain_Surv>& t);

    // Values forced at start.
    static constexpr float kHopTime = 0.3f, kHopLength = 1.3f, kFrameGap = 0.02f;
    // Forward hops after which the camera follows.
    static constexpr int kCameraFromHop = 3;
    // The frog's resting scale.
    static constexpr float kRestScaleX = 0.14f, kRestScaleY = 0.19f;

    // ---- editor fields
    float jmpingTme = kHopTime;    // hop time, seconds (forced at start)
    float jmpAmt = kHopLength;     // hop distance, world units (forced at start)
    float JmpAnimGap = kFrameGap;  // seconds per hop frame (forced at start)
    engine::SpriteRef FrgJmp_Spr0, FrgJmp_Spr1, FrgJmp_Spr2, FrgJmp_Spr3, FrgJmp_Spr4, FrgJmp_Spr5,
        FrgJmp_Spr6, FrgJmp_Spr7, FrgJmp_Spr8;   // hop frames, in order
    engine::TemplateRef SFX_NewFrgJmp;           // hop sound
    engine::TemplateRef Text_1pt;                // pop-up of a forward hop
    engine::TemplateRef WF_1pt, WF_2pt, WF_3pt;  // flashes copied onto a disk landed on
    engine::TemplateRef SFX_JmpLnd_0, SFX_JmpLnd_1, SFX_JmpLnd_2;  // landing sounds by counter
    float jmpGapLmt = 2.0f;  // length of a quick series from its first hop, seconds

    // ---- working state
    bool cnJmp = false;                           // hop lock: a hop starts only while true
    int camMveCntr = 0;                           // forward hops made
    bool canMJ = false;                           // a quick series runs
    float MJ_Tmr = 0;                             // seconds since the series began
    int jmpCntr = 0;                              // quick-series counter, 0..2 at a landing
    engine::ObjectRef thsFlsh;                    // the last flash copied
    engine::CompRef<engine::Animator> thsAnim;    // idle animation
    engine::CompRef<engine::Rigidbody2D> rigBdy;  // own body

    // ---- operations run as delayed calls
    void AllwJmp();      // opens the hop lock
    void CheckIfDied();  // a frog not riding a disk dies
    void FrgJumpAnim0();
    void FrgJumpAnim1();
    void FrgJumpAnim2();
    void FrgJumpAnim3();
    void FrgJumpAnim4();
    void FrgJumpAnim5();
    void FrgJumpAnim6();
    void FrgJumpAnim7();
    void FrgJumpAnim8();
    void JmpAnimEnd();  // idle animation back on

    void start() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider2D& other) override;

  private:
    enum class Hop { Up, Left, Right };
    void hop(Hop direction);
    void countQuickHop();
    void land(engine::SceneObject& disk);
    void die();
    void showFrame(int index);
    void setVelocity(engine::Vec2 v);
};

}  // namespace lilyhop
