#include "game/arcade/AppManager.h"

#include "engine/components/ui_selection.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace lilyhop {

namespace {

// Frame-rate target of the arcade stages.
constexpr int kStageFrameRate = 600;
// Seconds from a death (or the stage start) to the next frog.
constexpr float kFrogAfterDeath = 2.0f;
// Seconds from an arrival at slot 1..3 to the next frog.
constexpr float kFrogAfterArrival = 0.5f;
// Seconds from the clear to the next stage, and to the time-bonus show.
constexpr float kNextStageAfterClear = 9.0f;
constexpr float kTimeBonusAfterClear = 1.0f;
// Slots in an arcade stage.
constexpr int kSlots = 4;

void setShown(const engine::ObjectRef& ref, bool shown) {
    if (engine::SceneObject* o = ref.get()) o->setActive(shown);
}

void play(engine::World& world, const engine::TemplateRef& sound) {
    engine::instantiate(world, sound, {0, 0, 0});
}

}  // namespace

void AppManager::describe(engine::TypeBuilder<AppManager>& t) {
    t.field("Prf_Froggy", &AppManager::Prf_Froggy);
    t.field("FroggySpnPos", &AppManager::FroggySpnPos);
    t.field("firstStge", &AppManager::firstStge);
    t.field("lapStart", &AppManager::lapStart);
    t.field("stgTme", &AppManager::stgTme);
    t.field("nxtStgeString", &AppManager::nxtStgeString);
    t.field("GO_Display", &AppManager::GO_Display);
    t.field("Clear_Display", &AppManager::Clear_Display);
    t.field("UI_Life0", &AppManager::UI_Life0);
    t.field("UI_Life1", &AppManager::UI_Life1);
    t.field("UI_Life2", &AppManager::UI_Life2);
    t.field("DefBttn", &AppManager::DefBttn);
    t.field("BackBttn", &AppManager::BackBttn);
    t.field("SFX_Dittie0", &AppManager::SFX_Dittie0);
    t.field("SFX_Dittie1", &AppManager::SFX_Dittie1);
    t.field("SFX_Dittie2", &AppManager::SFX_Dittie2);
    t.field("SFX_Dittie3", &AppManager::SFX_Dittie3);
    t.field("SFX_FrgThud", &AppManager::SFX_FrgThud);
    t.field("Txt_LfeRepln", &AppManager::Txt_LfeRepln);
    t.field("tmeBnsTxt", &AppManager::tmeBnsTxt);
    t.field("addTmeBnsTxt", &AppManager::addTmeBnsTxt);
    t.field("TmeBnsTxt_UI", &AppManager::TmeBnsTxt_UI);
    t.field("Explos_Confetti", &AppManager::Explos_Confetti);
    t.field("SFX_TmeBns", &AppManager::SFX_TmeBns);
    t.field("SFX_TmeBnsAdd", &AppManager::SFX_TmeBnsAdd);
    t.method("ChkLives", &AppManager::ChkLives);
    t.method("SpnFrog", &AppManager::SpnFrog);
    t.method("EntranceThud", &AppManager::EntranceThud);
    t.method("loadNxtStge", &AppManager::loadNxtStge);
    t.method("TmeBnsSeqFrst", &AppManager::TmeBnsSeqFrst);
    t.method("TmeBnsSeqScnd", &AppManager::TmeBnsSeqScnd);
    t.method("TmeBnsSeqThrd", &AppManager::TmeBnsSeqThrd);
    t.method("ConfettiInstan", &AppManager::ConfettiInstan);
    t.method("AddTmeBns", &AppManager::AddTmeBns);
    t.method("PlyTmeBnsSfx", &AppManager::PlyTmeBnsSfx);
}

// ---------------------------------------------------------------- life cycle

void AppManager::onCreate() {
    frogControl = std::make_unique<FrogCtrl>(world());
    // Before any lane mover's start step, which reads the lap for its speed.
    if (firstStge)
        rec().lap = 0;
    else if (lapStart)
        ++rec().lap;
}

void AppManager::onEnable() {
    if (frogControl) frogControl->Enable();
}

void AppManager::onDisable() {
    if (frogControl) frogControl->Disable();
}

void AppManager::onDestroy() {
    // The end of this stage's game ends with its scene.
    rec().isGameOver = false;
}

void AppManager::start() {
    world().setFrameRateTarget(kStageFrameRate);
    rec().isGameOver = false;
    setShown(GO_Display, false);
    rec().STATIC_firstStge = firstStge;
    rec().static_stgTme = stgTme;
    invoke("ChkLives", 0);  // runs once this start step is over
    rec().gotToTarget = false;
    rec().target0Done = rec().target1Done = rec().target2Done = rec().target3Done = false;
    scoreTarg = world().findWithTag("Score");
    // An extra life still pending from the previous stage is dropped.
    rec().AddFrg = false;
    if (rec().STATIC_firstStge) {
        rec().lfeCount = 4;
        showLifeIcons(4);
        session().record<LfeReplenRecord>().clearAll();
    }
    // On a later stage the life count and the milestones carry over.
}

// ---------------------------------------------------------------- per frame

void AppManager::update(float) {
    // After the game over only the panel's buttons lead on: whatever the
    // frog, the clock or the milestones report is dropped.
    if (rec().isGameOver) {
        rec().AddFrg = rec().isDead = rec().gotToTarget = rec().outOfTime = false;
        return;
    }
    // Extra life; with four lives it stays due until a death in this stage.
    if (rec().AddFrg && rec().lfeCount <= 3) {
        engine::instantiate(world(), Txt_LfeRepln, {0, 0, 0}, {0, 0, 0});
        rec().AddFrg = false;
        ++rec().lfeCount;
        ChkLives();
    }
    if (rec().isDead) {
        rec().isDead = false;
        --rec().lfeCount;
        ChkLives();
    }
    if (rec().gotToTarget) {
        rec().gotToTarget = false;
        ++targetCounter;
        switch (targetCounter) {
            case 1:
                play(world(), SFX_Dittie0);
                break;
            case 2:
                play(world(), SFX_Dittie1);
                break;
            case 3:
                play(world(), SFX_Dittie2);
                break;
            default:
                break;
        }
        if (targetCounter < kSlots) invoke("SpnFrog", kFrogAfterArrival);
        if (targetCounter == kSlots) stageClear();
    }
    // Running out of time ends the game at once, whatever the life count.
    if (rec().outOfTime) {
        rec().outOfTime = false;
        gameOver();
    }
}

void AppManager::stageClear() {
    play(world(), SFX_Dittie3);
    setPlaying(false);
    setShown(Clear_Display, true);
    invoke("loadNxtStge", kNextStageAfterClear);
    invoke("TmeBnsSeqFrst", kTimeBonusAfterClear);
    destroyCountdownSound();
}

void AppManager::gameOver() {
    setPlaying(false);
    rec().isGameOver = true;
    setShown(GO_Display, true);
    destroyCountdownSound();
    // The panel's buttons own the keys from DefBttn on.
    engine::UiSelection::openPanel(world(), GO_Display.get(), DefBttn.get(), BackBttn.get());
}

void AppManager::setPlaying(bool on) {
    rec().isPlaying = on;
    world().setPlaying(on);
}

void AppManager::destroyCountdownSound() {
    if (engine::SceneObject* sound = world().findWithTag("CntDwnAud")) world().destroy(sound);
}

// ---------------------------------------------------------------- delayed calls

void AppManager::ChkLives() {
    if (rec().lfeCount == 4) {
        showLifeIcons(4);
        invoke("SpnFrog", kFrogAfterDeath);
    }
    switch (rec().lfeCount) {
        case 0:
            gameOver();
            break;
        case 1:
        case 2:
        case 3:
            showLifeIcons(rec().lfeCount);
            invoke("SpnFrog", kFrogAfterDeath);
            break;
        default:
            break;
    }
}

void AppManager::showLifeIcons(int lives) {
    setShown(UI_Life0, lives >= 2);
    setShown(UI_Life1, lives >= 3);
    setShown(UI_Life2, lives >= 4);
}

void AppManager::SpnFrog() {
    // Several pending calls yield one frog; none after the fourth slot.
    if (world().findWithTag("Player") || targetCounter > 3 || rec().isGameOver) return;
    setPlaying(true);
    engine::SceneObject* spawn = FroggySpnPos.get();
    if (!spawn) return;
    thsFrg = engine::instantiate(world(), Prf_Froggy, spawn->position(), {0, 0, 0});
    engine::SceneObject* frog = thsFrg.get();
    if (!frog) return;
    engine::scaleTo(*frog, {.x = 0.09f, .y = 0.11f}, {.time = 0.5f, .ease = engine::Ease::linear});
    engine::shakePosition(*frog, {.x = 0.05f, .y = 0.05f},
                          {.time = 0.2f, .delay = 0.5f, .ease = engine::Ease::linear});
    invoke("EntranceThud", 0.5f);
}

void AppManager::EntranceThud() {
    play(world(), SFX_FrgThud);
}

void AppManager::loadNxtStge() {
    // The pause dialog's exit during the clear's wait: the menu wins.
    if (rec().isGameOver) return;
    world().requestSceneLoad(nxtStgeString);
}

}  // namespace lilyhop
