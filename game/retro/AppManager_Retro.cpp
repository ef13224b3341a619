/*
 * Runs a retro stage by polling the session's retro record: the frog raises isDead or gotToTarget,
 * and update lowers each flag and turns it into a life lost or an arrival counted. A death goes
 * through ChkLives, which chooses between the next frog and game over; an arrival schedules a frog
 * or clears the stage. Lives and score are kept in session records and so outlast the scene, while
 * gameOver_ belongs to this component alone.
 */
#include "game/retro/AppManager_Retro.h"

#include "engine/components/ui_selection.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

namespace {

void setShown(const engine::ObjectRef& ref, bool shown) {
    if (engine::SceneObject* o = ref.get()) o->setActive(shown);
}

}  // namespace

void AppManager_Retro::describe(engine::TypeBuilder<AppManager_Retro>& t) {
    t.field("Prf_Froggy", &AppManager_Retro::Prf_Froggy);
    t.field("FroggySpnPos", &AppManager_Retro::FroggySpnPos);
    t.field("firstStge", &AppManager_Retro::firstStge);
    t.field("stgTme", &AppManager_Retro::stgTme);
    t.field("GO_Display", &AppManager_Retro::GO_Display);
    t.field("UI_Life0", &AppManager_Retro::UI_Life0);
    t.field("UI_Life1", &AppManager_Retro::UI_Life1);
    t.field("UI_Life2", &AppManager_Retro::UI_Life2);
    t.field("UI_Life3", &AppManager_Retro::UI_Life3);
    t.field("nxtStgeString", &AppManager_Retro::nxtStgeString);
    t.field("DefBttn", &AppManager_Retro::DefBttn);
    t.field("BackBttn", &AppManager_Retro::BackBttn);
    t.field("SFX_RetroStageClr", &AppManager_Retro::SFX_RetroStageClr);
    t.field("isFinalStage", &AppManager_Retro::isFinalStage);
    t.field("moreStagesComingObj", &AppManager_Retro::moreStagesComingObj);
    t.method("ChkLives", &AppManager_Retro::ChkLives);
    t.method("SpnFrog", &AppManager_Retro::SpnFrog);
    t.method("loadNxtStge", &AppManager_Retro::loadNxtStge);
}

void AppManager_Retro::onCreate() {
    frogControl = std::make_unique<FrogCtrl>(world());
}

void AppManager_Retro::onEnable() {
    if (frogControl) frogControl->Enable();
}

void AppManager_Retro::onDisable() {
    if (frogControl) frogControl->Disable();
}

void AppManager_Retro::start() {
    world().setFrameRateTarget(kFrameRate);
    setShown(GO_Display, false);
    rec().STATIC_firstStge = firstStge;
    rec().static_stgTme = stgTme;
    // ChkLives passes spawnTme on as the delay for the frog, so it has to be set before that call
    // runs.
    spawnTme = kFirstFrogDelay;
    invoke("ChkLives", 0);  // runs on a following frame, after this step
    rec().gotToTarget = false;
    rec().isDead = false;
    // The record outlives the scene, so slots filled on the previous stage would still count as
    // filled here.
    for (int n = 0; n < kSlots; ++n) rec().slotDone(n) = false;
    rec().targetCounter = 0;
    rec().isPlaying = false;  // the bar waits for the first frog
    if (isFinalStage) setShown(moreStagesComingObj, false);
    if (rec().STATIC_firstStge) {
        session().record<UI_TextManagerRecord>().presentScore = 0;
        session().record<UI_TextManagerRecord>().checkScoreDisplay = true;
        rec().lfeCount = kStartLives;
        showLifeIcons(kStartLives);
    }
    // On a later stage lives and score carry over unchanged.
}

void AppManager_Retro::update(float) {
    // A death and an arrival reported in the same frame are both handled, the death first.
    if (rec().isDead) {
        // Lowered even when the game is over, so a late report is used up instead of waiting in
        // the record.
        rec().isDead = false;
        if (!gameOver_) {
            // With lfeCount at 1 this gives 0, and ChkLives below opens the game-over panel
            // instead of scheduling a frog.
            --rec().lfeCount;
            spawnTme = kFrogAfterDeath;
            ChkLives();
        }
    }
    if (rec().gotToTarget) {
        rec().gotToTarget = false;
        if (!gameOver_) {
            ++rec().targetCounter;
            if (rec().targetCounter >= 1 && rec().targetCounter <= 4)
                invoke("SpnFrog", kFrogAfterArrival);
            // Arrivals 1 to 4 each bring another frog; the fifth brings none and clears the stage
            // instead.
            if (rec().targetCounter == kSlots) stageClear();
        }
    }
}

void AppManager_Retro::stageClear() {
    rec().isPlaying = false;
    engine::instantiate(world(), SFX_RetroStageClr, {0, 0, 0});
    invoke("loadNxtStge", kNextStageAfterClear);
    if (isFinalStage) setShown(moreStagesComingObj, true);
}

void AppManager_Retro::ChkLives() {
    if (gameOver_) return;
    if (rec().lfeCount == 0) {
        gameOver();
        return;
    }
    if (rec().lfeCount < 1 || rec().lfeCount > kStartLives)
        return;  // out of range: nothing happens
    showLifeIcons(rec().lfeCount);
    invoke("SpnFrog", spawnTme);
}

// The icons count the lives in reserve, without the one being played: at 3 lives UI_Life0 and
// UI_Life1 are shown and the other two hidden.
void AppManager_Retro::showLifeIcons(int lives) {
    setShown(UI_Life0, lives >= 2);
    setShown(UI_Life1, lives >= 3);
    setShown(UI_Life2, lives >= 4);
    setShown(UI_Life3, lives >= 5);
}

void AppManager_Retro::gameOver() {
    // Delayed SpnFrog calls are not cancelled here; they still arrive and return on this flag.
    gameOver_ = true;
    rec().isPlaying = false;
    setShown(GO_Display, true);
    engine::UiSelection::openPanel(world(), GO_Display.get(), DefBttn.get(), BackBttn.get());
}

void AppManager_Retro::SpnFrog() {
    if (gameOver_) return;
    // A death and an arrival handled in the same frame each schedule a spawn; whichever comes
    // second finds the first frog by its tag and stops here.
    if (world().findWithTag("Player")) return;  // a frog is already in play
    if (rec().targetCounter > 4) return;        // the stage is complete
    engine::SceneObject* spawn = FroggySpnPos.get();
    if (!spawn) return;
    // Raised only once a spawn is certain. The death branch in update leaves it up, so it does not
    // drop there between one frog and the next.
    rec().isPlaying = true;
    thsFrg = engine::instantiate(world(), Prf_Froggy, spawn->position(), {0, 0, 0});
}

void AppManager_Retro::loadNxtStge() {
    // The pause dialog's exit during the clear's wait: the menu wins.
    if (session().record<AppManagerRecord>().isGameOver) return;
    world().requestSceneLoad(nxtStgeString);
}

}  // namespace lilyhop
