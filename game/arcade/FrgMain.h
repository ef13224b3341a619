#pragma once
// FrgMain: the arcade frog. Turns the direction flags (CtrlButtonsRecord) into
// hops of one lane, plays the nine hop frames, rides river objects, dies on
// hazards, collects bonus objects and fills the home slots. It talks to the
// stage manager only through the shared records (isDead, gotToTarget, the
// slot flags), adds one point per forward hop, raises the stage clock for
// time-bonus objects and hands its death position to the death animations.
//
// The frog's object carries the tag "Player", a Rigidbody2D (its velocity is
// the drift on a river object), a BoxCollider2D (solid: hazards, river objects
// and slots are triggers, bonus objects are solids), a SpriteRenderer for the
// hop frames and an Animator for the idle animation.
//
// Hop timeline (T = jmpingTme, G = JmpAnimGap), from the hop at 0: the move
// runs 0..T along the frog's own vertical axis, linear; frame K shows at K x G;
// the idle animation is back at 9 x G; the collider is back on at 0.5 x T (so
// the landing is judged by the triggers entered there); a sideways hop faces
// up again at T + 0.001; the lock opens at 1.5 x T + 0.01 (forward) or
// 2 x T + 0.01 (other directions).
//
// A back press on the bottom row (the start bank) is dropped: no hop leaves
// the field.
//
// Once the arcade game is over the frog stands still and touches nothing.
//
// With isSurvFrg the frog serves the platform-hopping test mode: it also hops
// while Surv_AppManagerRecord::isPlaying, hops 1.3 units, asks for a new row
// on each forward hop and ignores the back flag.
#include <string_view>
#include <vector>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"
#include "game/arcade/test_mode_flags.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace lilyhop {

class FrgMain : public engine::Component {
  public:
    // The direction flags, read every frame.
    CachedRecord<CtrlButtonsRecord> buttons{*this};
    // The arcade stage record and the test mode's, read every frame.
    CachedRecord<AppManagerRecord> stage{*this};
    CachedRecord<Surv_AppManagerRecord> testMode{*this};

    static constexpr const char* kTypeName = "FrgMain";
    static void describe(engine::TypeBuilder<FrgMain>& t);

    // ---- editor fields
    float jmpingTme = 0.2f;    // duration of one hop, seconds
    float JmpAnimGap = 0.02f;  // seconds each hop frame stays on screen
    engine::SpriteRef FrgJmp_Spr0, FrgJmp_Spr1, FrgJmp_Spr2, FrgJmp_Spr3, FrgJmp_Spr4, FrgJmp_Spr5,
        FrgJmp_Spr6, FrgJmp_Spr7, FrgJmp_Spr8;  // hop frames, in order
    bool isSurvFrg = false;  // the frog belongs to the platform-hopping test mode
    engine::TemplateRef SFX_DethJin0, SFX_DethJin1, SFX_DethJin2;  // death jingles
    engine::TemplateRef SFX_NewFrgJmp;                             // hop sound
    engine::TemplateRef SFX_BnsHit;                                // bonus object collected
    engine::TemplateRef SFX_FlyHit;                                // fly eaten
    engine::TemplateRef SFX_TmeBnsAdd;                             // bonus seconds reach the clock
    engine::TemplateRef Prf_SussFrg;   // arrival effect copied on the home slot
    engine::TemplateRef Text_1pt;      // pop-up of a forward hop
    engine::TemplateRef Text_RchTarg;  // pop-up of a home slot
    engine::TemplateRef Text_Bns10, Text_Bns20, Text_Bns30, Text_Bns40, Text_Bns50,
        Text_Bns100;                    // pop-ups of the bonus objects
    engine::TemplateRef Text_Bns50fly;  // pop-up of a fly
    engine::TemplateRef Text_TmeBns10, Text_TmeBns20, Text_TmeBns30;  // time-bonus pop-ups

    // ---- working state
    engine::CompRef<engine::Animator> thsAnim;         // idle animation (start step)
    engine::CompRef<engine::Rigidbody2D> rigBdy;       // own body (start step)
    bool cnJmp = false;                                // hop lock: a hop starts only while true
    float jmpAmt = 0;                                  // length of one hop, world units
    engine::ObjectRef lowerReference, upperReference;  // "BottomReference", "TopReference"
    bool hasCollidedWthTarg = false;               // reached a slot: road and river no longer kill
    float tmeToBeAdd = 0;                          // seconds the pending AddTme adds to the clock
    std::vector<engine::TemplateRef> dethJinList;  // the three jingles (start step)
    int rndDethJin = 0;                            // index of the jingle last chosen

    // ---- operations run as delayed calls
    void AllwJmp();    // opens the hop lock
    void AllwColli();  // switches the box collider back on
    void FrgJumpAnim0();
    void FrgJumpAnim1();
    void FrgJumpAnim2();
    void FrgJumpAnim3();
    void FrgJumpAnim4();
    void FrgJumpAnim5();
    void FrgJumpAnim6();
    void FrgJumpAnim7();
    void FrgJumpAnim8();
    void JmpAnimEnd();   // idle animation back on
    void AddTme();       // adds tmeToBeAdd to the stage clock
    void ChkRoadDeth();  // the road death

    // ---- hooks
    void start() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onCollision(engine::Collider2D& other) override;

  private:
    enum class Hop { Up, Down, Left, Right };
    void hop(Hop direction);
    // A back hop from here would leave the field: the frog stands on the
    // bottom row (the start bank, the row of "BottomReference").
    bool onBottomRow() const;
    // Shows hop frame `sprite` and schedules `next` after JmpAnimGap.
    void showFrame(const engine::SpriteRef& sprite, std::string_view next);
    void arrive(engine::SceneObject& slot);  // at a home slot tagged "Target0".."Target3"
    void eat(engine::SceneObject& fly);      // pop-up, sound, the fly is gone
    // Copies a random death jingle.
    void playDeathJingle();
    // The arcade game has ended (AppManagerRecord::isGameOver).
    bool gameIsOver() const;
    void setColliderOn(bool on);
    void setVelocity(engine::Vec2 v);
    // A solid contact with a bonus object of tag `tag` (see the table in the source).
    void collect(engine::SceneObject& bonus);
};

}  // namespace lilyhop
