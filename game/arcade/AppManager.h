#pragma once
// AppManager: the stage manager of an arcade stage (one per stage scene).
// Owns the arcade stage record (AppManagerRecord): keeps the life count and
// its three icons, spawns the frog, counts the four home slots, shows the
// stage-clear banner and loads the next stage, shows the game-over panel when
// the lives or the stage time run out, grants the extra lives earned by the
// score milestones, and runs the time-bonus show at stage clear.
//
// A stage from here: after the start steps ChkLives shows the lives and the
// first frog comes 2 s later; a death takes a life and the next frog comes
// 2 s later; each of the first three arrivals brings the next frog 0.5 s
// later; the fourth clears the stage, the time bonus runs from 1 s later and
// the next scene loads 9 s after the clear. The record survives scene loads;
// only a stage whose firstStge is set resets the lives and the milestones.
//
// A game over (last life lost or time out) sticks: isGameOver holds from then
// until the scene unloads, so a spawn that was already scheduled brings no
// frog, and a death, arrival or extra life reported later counts for nothing.
//
// Time-bonus show (AppManager_time_bonus.cpp): the seconds left, rounded
// halves to even, appear as two digits at the clock ("Tme"); 1 s later a
// counter on the banner counts 01, 02 .. up to them, one step per 0.025 s
// (at most one per frame); at the end confetti bursts on "TmeBns" and the
// number flies from there to "Score" over 1 s, where it is added.
#include <memory>
#include <string>

#include "engine/components/text.h"
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"
#include "game/controls/FrogCtrl.h"

namespace lilyhop {

class AppManager : public engine::Component {
  public:
    // Its record, in the session (shared_state.h).
    CachedRecord<AppManagerRecord> rec{*this};

    static constexpr const char* kTypeName = "AppManager";
    static void describe(engine::TypeBuilder<AppManager>& t);

    // ---- editor fields: stage flow
    engine::TemplateRef Prf_Froggy;                  // the arcade frog
    engine::ObjectRef FroggySpnPos;                  // spawn point of the frog
    bool firstStge = false;                          // this scene is the first stage of a run
    bool lapStart = false;                           // this scene begins another lap of the chain
    float stgTme = 0;                                // stage time, seconds
    std::string nxtStgeString;                       // scene of the next stage
    engine::ObjectRef GO_Display;                    // game-over panel
    engine::ObjectRef Clear_Display;                 // stage-clear banner
    engine::ObjectRef UI_Life0, UI_Life1, UI_Life2;  // the three life icons
    engine::ObjectRef DefBttn;                       // selected when the game-over panel opens
    engine::ObjectRef BackBttn;                      // pressed by the back input on that panel
    engine::TemplateRef SFX_Dittie0, SFX_Dittie1, SFX_Dittie2, SFX_Dittie3;  // slot 1..4
    engine::TemplateRef SFX_FrgThud;   // a new frog lands at the spawn point
    engine::TemplateRef Txt_LfeRepln;  // banner of an extra life

    // ---- editor fields: time bonus
    engine::TemplateRef tmeBnsTxt;     // two-digit copy of the bonus at the clock (world text)
    engine::TemplateRef addTmeBnsTxt;  // the number that flies to the score (world text)
    engine::CompRef<engine::Text> TmeBnsTxt_UI;  // the count-up on the clear banner
    engine::TemplateRef Explos_Confetti;         // confetti burst
    engine::TemplateRef SFX_TmeBns;              // played as the count-up starts
    engine::TemplateRef SFX_TmeBnsAdd;           // played when the bonus reaches the score

    // ---- working state
    engine::ObjectRef thsFrg;               // the frog last spawned
    int targetCounter = 0;                  // home slots reached in this stage
    std::unique_ptr<FrogCtrl> frogControl;  // own input actions, enabled with the component
    engine::ObjectRef scoreTarg;            // the object tagged "Score" (start step)
    int TmeBnsAmnt = 0;                     // the bonus: whole seconds left at the clear
    int currBnsCnt = 0;                     // value shown by the count-up
    engine::ObjectRef thsTmeBnsTxt;         // copy of tmeBnsTxt
    engine::ObjectRef thsAddTmeBns;         // copy of addTmeBnsTxt
    engine::ObjectRef tmeBnsTxtSpnPosit;    // the object tagged "Tme" (clock display)
    engine::ObjectRef tmeBnsTarg;           // the object tagged "TmeBns" (time-bonus display)

    // ---- operations run as delayed calls
    void ChkLives();        // shows the lives; schedules the next frog or ends the game
    void SpnFrog();         // spawns a frog unless one is in play or the stage is cleared
    void EntranceThud();    // plays SFX_FrgThud
    void loadNxtStge();     // loads nxtStgeString
    void TmeBnsSeqFrst();   // time bonus: amount and its copy at the clock
    void TmeBnsSeqScnd();   // time bonus: one step of the count-up
    void TmeBnsSeqThrd();   // time bonus: the number flies to the score
    void ConfettiInstan();  // time bonus: confetti and a shake of "TmeBns"
    void AddTmeBns();       // time bonus: pays it
    void PlyTmeBnsSfx();    // plays SFX_TmeBns

    // ---- hooks
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    // Icons by life count: 4 = three shown, 3 = two, 2 = one, 1 = none.
    void showLifeIcons(int lives);
    // Opens the game-over panel with DefBttn selected; play stops.
    void gameOver();
    void stageClear();
    void destroyCountdownSound();
    // Play runs or stops: the record's isPlaying and the world's playing state.
    void setPlaying(bool on);
};

}  // namespace lilyhop
