#pragma once
// Frg_Surv: the survival frog. Turns the direction flags into hops: a forward
// hop lands on the next landing marker of the chunk it is in (BG_Manag's
// jmpPosit), a sideways hop moves one unit. It rides what it lands on
// ("Plat_1pt"), dies on "Kill", collects hearts, pays the hop points, starts
// the camera from its fourth forward hop, copies the next chunk on touching
// "BG" and reports the goal of a survival stage, all through the survival
// record. From the goal on it no longer hops and nothing touches it, so a
// cleared stage cannot end in a game over.
//
// Hop timeline (T = jmpingTme): the move runs 0..T (a big hop, onto the last
// marker of a chunk or into the first marker of the next one, 0..2T); the
// collider is back at T/2; the lock opens at T + 0.1 (forward), T + 0.01
// (right) or T/100 (left). Hop index: 0..5 within a chunk, 6 after the big
// hop onto marker 5, back to 0 on entering the next chunk's "cur_BG".
//
// Chunks: BG_List[0..14] are the opening, copied once; 15.. then repeat. An
// endless run whose list holds 15 or fewer templates is refused at start (an
// error naming the scene and the count) and copies no chunks at all.
#include <string_view>
#include <vector>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

namespace lilyhop {

class Frg_Surv : public engine::Component {
  public:
    // The direction flags, read every frame.
    CachedRecord<CtrlButtonsRecord> buttons{*this};

    static constexpr const char* kTypeName = "Frg_Surv";
    static void describe(engine::TypeBuilder<Frg_Surv>& t);

    static constexpr float kRestX = 0.13f, kRestY = 0.16f;  // resting scale
    static constexpr float kChunkHeight = 11.4f;            // world units at scale 1
    static constexpr int kOpeningChunks = 15;               // BG_List[0..14]: once per run
    static constexpr int kMarkers = 6;

    // ---- editor fields
    float jmpingTme = 0.18f;                   // T: duration of a hop, s
    engine::ObjectRef curBG;                   // the chunk the frog is in
    std::vector<engine::TemplateRef> BG_List;  // chunk templates of the endless run
    engine::SpriteRef FrgJmp_Spr0, FrgJmp_Spr1, FrgJmp_Spr2, FrgJmp_Spr3, FrgJmp_Spr4, FrgJmp_Spr5,
        FrgJmp_Spr6, FrgJmp_Spr7, FrgJmp_Spr8;
    engine::TemplateRef SFX_NewFrgJmp, SFX_Yipee, SFX_Thd, SFX_PrizeTckr;
    engine::TemplateRef Txt_1pt, Txt_X3;
    engine::TemplateRef Exp_StarJmp, Exp_FrgDeth, Exp_HrtColl;
    engine::TemplateRef Prf_FlyinHrt;
    engine::TemplateRef Exp_SurvStgs_Gol, Exp_SurvStgs_GolMini_0;
    bool isStgs = false;
    bool is2BG = false, is3BG = false, is4BG = false, is5BG = false;

    // ---- working state
    bool cnJmp = false;         // hop lock
    float JmpAnimGap = 0.018f;  // s between hop frames
    int jmpCntr = 0;            // forward hops in this run
    int jmpCntt_Yposit = 0;     // marker of the next forward hop
    bool isFrstJmp = true;
    int BG_SpnCntr = 0;         // next chunk template
    int rampLevel = 0;          // repeating chunks copied so far (endless_ramp.h)
    engine::TemplateRef thsBG;  // the template last chosen
    float origXscal = 1, origYscal = 1;
    bool isColling = false;      // rides an object of a river reversal group
    engine::ObjectRef rdngGrp;   // that group's object (only its turns carry the frog)
    bool chunksRefused = false;  // BG_List too short for an endless run
    bool dead = false;
    bool atGoal = false;  // touched "Surv_Gol": no more hops, kills or pickups
    engine::CompRef<engine::Rigidbody2D> rigBdy;
    engine::CompRef<engine::Animator> thsAnim;

    // ---- delayed calls
    void AllwStgsCnJmp();
    void AllwJmp();
    void TnOnColl();
    void ThdSfx();
    void FrgJumpAnim0();
    void FrgJumpAnim1();
    void FrgJumpAnim2();
    void FrgJumpAnim3();
    void FrgJumpAnim4();
    void FrgJumpAnim5();
    void FrgJumpAnim6();
    void FrgJumpAnim7();
    void FrgJumpAnim8();
    void JmpAnimEnd();
    void Surv_GolExp0();
    void Surv_GolExp1();
    void DstFrg();  // removes the frog after its death

    void start() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // The y of marker `index` of the current chunk; false when there is none.
    bool markerY(int index, float& y) const;

  private:
    void forwardHop();
    void sidewaysHop(bool left);
    void bigHop(float y, float T);
    void startHopFrames();
    void showFrame(const engine::SpriteRef& sprite, std::string_view next);
    void spawnChunk();
    void die();
    void land(engine::SceneObject& platform);
    void setCollider(bool on);
    void setVelocity(engine::Vec2 v);
};

}  // namespace lilyhop
