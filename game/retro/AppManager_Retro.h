#pragma once
// AppManager_Retro: the stage manager of a retro stage (one per stage scene).
// Owns the retro stage record (AppManager_RetroRecord): keeps the life count
// and its four icons, spawns the frog, counts the five home slots, clears the
// stage and loads the next one, and opens the game-over panel when the lives
// run out (the timer bar ends a stage by taking the count to its last life
// and killing the frog in play).
//
// A stage from here: the first frog comes 5 s after the start, a frog after
// a death 2 s after it, a frog after an arrival 0.5 s after it; the fifth
// arrival clears the stage, plays SFX_RetroStageClr and loads nxtStgeString
// 5 s later (on the final stage with the more-stages notice shown meanwhile).
// Only a stage whose firstStge is set resets the lives (5) and the score.
//
// Once the game is over it stays over: pending spawns are refused, later
// reports of deaths or arrivals change nothing and no stage is cleared, until
// the player leaves through the panel's buttons. The open panel owns the
// keyboard and pad (engine::UiSelection panels): the arrows move between its
// buttons, Enter / south press them, the back input presses BackBttn, and the
// pause dialog does not open over it. The start step also takes
// isPlaying down, so a stage left in play (through the pause dialog's exit)
// does not drain the next stage's timer bar before its first frog.
#include <memory>
#include <string>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/controls/FrogCtrl.h"
#include "game/retro/retro_state.h"

namespace lilyhop {

class AppManager_Retro : public engine::Component {
  public:
    static constexpr const char* kTypeName = "AppManager_Retro";
    static void describe(engine::TypeBuilder<AppManager_Retro>& t);

    static constexpr int kFrameRate = 300;            // frames per second of retro stages
    static constexpr int kStartLives = 5;             // lives at the start of a retro run
    static constexpr float kFirstFrogDelay = 5;       // seconds from the stage start
    static constexpr float kFrogAfterDeath = 2;       // seconds from a death
    static constexpr float kFrogAfterArrival = 0.5f;  // seconds from an arrival
    static constexpr float kNextStageAfterClear = 5;  // seconds from the fifth arrival

    // ---- editor fields
    engine::TemplateRef Prf_Froggy;                            // the retro frog
    engine::ObjectRef FroggySpnPos;                            // spawn point
    bool firstStge = false;                                    // first stage of a retro run
    float stgTme = 0;                                          // copied to static_stgTme only
    engine::ObjectRef GO_Display;                              // game-over panel
    engine::ObjectRef UI_Life0, UI_Life1, UI_Life2, UI_Life3;  // the four life icons
    std::string nxtStgeString;                                 // scene loaded after the clear
    engine::ObjectRef DefBttn;              // selected when the game-over panel opens
    engine::ObjectRef BackBttn;             // pressed by the back input on that panel
    engine::TemplateRef SFX_RetroStageClr;  // stage-clear sound
    bool isFinalStage = false;              // the last retro stage
    engine::ObjectRef moreStagesComingObj;  // notice shown at the clear of the final stage

    // ---- working state
    engine::ObjectRef thsFrg;               // the frog last spawned
    float spawnTme = 0;                     // seconds before the next spawn
    std::unique_ptr<FrogCtrl> frogControl;  // own input actions, enabled with the component

    // ---- operations (delayed calls)
    void ChkLives();     // shows the icons for lfeCount; next frog, or game over at 0
    void SpnFrog();      // spawns a frog unless one is in play or the stage is complete
    void loadNxtStge();  // loads nxtStgeString

    // The session's retro record, which this manager owns.
    AppManager_RetroRecord& rec() const { return AppManager_RetroRecord::in(session()); }
    static constexpr int kSlots = AppManager_RetroRecord::kSlots;

    // The game-over panel is open and the stage waits for the player.
    bool gameIsOver() const { return gameOver_; }

    // ---- hooks
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update(float dt) override;

  private:
    void gameOver();
    void stageClear();
    void showLifeIcons(int lives);  // 5 = four shown, 4 = three .. 1 = none
    bool gameOver_ = false;
};

}  // namespace lilyhop
