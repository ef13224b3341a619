#pragma once
// AppManager_Surv: the run manager of a survival scene (one per scene). It
// sets the run up, watches the survival record every frame and turns what it
// finds into outcomes: the game over (camera stop, music drop, the panel
// sliding in, the leaderboard post request, the advert rule on "AdCnt"), the
// goal of a survival stage (banner, unlock key, next scene 3 s later), and
// the multiplier built by collected hearts.
//
// Per frame, in this order: goal reached, game over, slider drain (0.0005 a
// frame while active, 0.0001 otherwise), a pending heart (+0.25, held back
// while the multiplier is active), multiplier on at exactly 1 and off at 0.
//
// The game-over panel owns the keyboard and pad from the game over on
// (engine::UiSelection panels): DefBttn is selected (pressable once the panel
// has slid onto the screen), the back input presses BackBttn, and the pause
// dialog does not open over it.
//
// Every survival scene, stage or endless run, starts with the multiplier off
// and its slider empty (a stage has no hearts, so there it stays off); one
// left on when an endless run was left would otherwise pay unseen in a later
// stage and never drain.
//
// An endless run also clears Sta_isStgs at its start, so an endless run played
// after a survival stage in the same process still carries hearts.
#include <string>

#include "engine/components/slider.h"
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/survival/survival_state.h"

namespace lilyhop {

class AppManager_Surv : public engine::Component {
  public:
    static constexpr const char* kTypeName = "AppManager_Surv";
    // The session's record this component owns.
    AppManager_SurvRecord& rec() const { return AppManager_SurvRecord::in(session()); }
    static void describe(engine::TypeBuilder<AppManager_Surv>& t);

    static constexpr int kFrameRate = 300;
    static constexpr float kDrainActive = 0.0005f;  // slider per frame while active
    // Three hearts caught within a few seconds fill the slider (the clamp at 1
    // does it), and one heart's share lasts 22 s while the multiplier is off,
    // so a player who keeps catching hearts gets the multiplier within a few
    // minutes (a quarter a heart, draining in 8 s, made it rare).
    static constexpr float kDrainIdle = 0.00005f;       // slider per frame otherwise
    static constexpr float kHeartShare = 0.34f;         // slider per heart
    static constexpr int kAdvertAfter = 2;              // "AdCnt" above this shows an advert
    static constexpr float kGameOverMusicShare = 0.5f;  // music volume kept at a game over

    // ---- editor fields
    bool isStgs = false;                       // a survival stage, not the endless run
    engine::CompRef<engine::Slider> multSlid;  // the multiplier slider, 0..1
    engine::ObjectRef Txt_MultActv;            // shown while the multiplier is active
    engine::ObjectRef Txt_MultNtActv;          // shown while it is not
    engine::TemplateRef Exp_MultIsActv;        // effect at the heart image when it turns on
    engine::TemplateRef Prf_Txt_MultIsActv;    // pop-up at the frog's height when it turns on
    engine::ObjectRef GO_UI;                   // the game-over panel, waiting off screen
    engine::ObjectRef DefBttn;                 // selected when the game-over panel opens
    engine::ObjectRef BackBttn;                // pressed by the back input on that panel
    engine::TemplateRef SFX_Whoosh;
    engine::ObjectRef Txt_StgIden;  // stage title (survival stage)
    engine::ObjectRef Txt_clr;      // stage-clear banner (survival stage)
    std::string Str_StgUnlckPrf;    // next stage's scene and its unlock key

    // ---- working state
    engine::ObjectRef plyr;  // the frog ("Player"), found at start

    // ---- operations
    void UI_btn_Ply();   // the panel leaves upwards (play button)
    void PlyWhoshSfx();  // plays SFX_Whoosh (delayed call)
    void LdNxtStg();     // loads Str_StgUnlckPrf (delayed call)

    void start() override;
    void update(float dt) override;

  private:
    void reachGoal();
    void gameOver();
    void advertRule();
    float slider() const;
    void setSlider(float v);

    bool goalReached_ = false;  // the stage is cleared; the frog no longer dies
};

}  // namespace lilyhop
