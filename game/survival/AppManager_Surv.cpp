/*
 * Runs one survival scene by polling flags in the session's survival record, which other code
 * raises and this component consumes. Start resets those flags, because the record outlives the
 * scene; update then handles the goal, death and the multiplier slider in a fixed order. A goal
 * leads through reachGoal to a delayed LdNxtStg, while a death leads through gameOver to the
 * panel, the score request and the advert count. Handled flags are cleared so that each outcome
 * runs once per report.
 */
#include "game/survival/AppManager_Surv.h"

#include "engine/components/audio_source.h"
#include "engine/components/ui_selection.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/services/advert_desktop.h"
#include "engine/services/advert_service.h"
#include "engine/tween/tween.h"
#include "game/arcade/shared_state.h"
#include "game/services/Leaderboard_Google.h"

namespace lilyhop {

using engine::linearOver;

void AppManager_Surv::describe(engine::TypeBuilder<AppManager_Surv>& t) {
    t.field("isStgs", &AppManager_Surv::isStgs);
    t.field("multSlid", &AppManager_Surv::multSlid);
    t.field("Txt_MultActv", &AppManager_Surv::Txt_MultActv);
    t.field("Txt_MultNtActv", &AppManager_Surv::Txt_MultNtActv);
    t.field("Exp_MultIsActv", &AppManager_Surv::Exp_MultIsActv);
    t.field("Prf_Txt_MultIsActv", &AppManager_Surv::Prf_Txt_MultIsActv);
    t.field("GO_UI", &AppManager_Surv::GO_UI);
    t.field("DefBttn", &AppManager_Surv::DefBttn);
    t.field("BackBttn", &AppManager_Surv::BackBttn);
    t.field("SFX_Whoosh", &AppManager_Surv::SFX_Whoosh);
    t.field("Txt_StgIden", &AppManager_Surv::Txt_StgIden);
    t.field("Txt_clr", &AppManager_Surv::Txt_clr);
    t.field("Str_StgUnlckPrf", &AppManager_Surv::Str_StgUnlckPrf);
    // These three are listed by name so that they can be called that way; invoke uses the strings
    // "PlyWhoshSfx" and "LdNxtStg" below, so a rename must change both places.
    t.method("UI_btn_Ply", &AppManager_Surv::UI_btn_Ply);
    t.method("PlyWhoshSfx", &AppManager_Surv::PlyWhoshSfx);
    t.method("LdNxtStg", &AppManager_Surv::LdNxtStg);
}

float AppManager_Surv::slider() const {
    const engine::Slider* s = multSlid.get();
    // Without a slider the value reads as 0, so nothing drains and the multiplier cannot switch
    // on.
    return s ? s->value() : 0;
}

void AppManager_Surv::setSlider(float v) {
    if (engine::Slider* s = multSlid.get()) s->setValue(v);
}

void AppManager_Surv::start() {
    world().setFrameRateTarget(kFrameRate);
    // Every survival scene starts with the multiplier off and its slider
    // empty: one left on by an earlier run would pay unseen and never drain.
    setSlider(0);
    rec().addMult = false;
    rec().multIsActv = false;
    if (!isStgs) rec().Sta_isStgs = false;
    rec().STA_isStgs = isStgs;
    rec().gamIsActv = true;
    rec().hsDed = false;

    plyr = world().findWithTag("Player");
    engine::SceneObject* respawn = world().findWithTag("Respawn");
    // Centres the frog at the respawn marker's height but keeps its own z, so its depth in the
    // scene does not change.
    if (engine::SceneObject* frog = plyr.get(); frog && respawn)
        frog->setPosition({0, respawn->position().y, frog->position().z});

    engine::advertService(session()).initialise(engine::advertGameId(session()));

    if (isStgs) {
        rec().Stgs_rchdGol = false;
        rec().Sta_isStgs = true;
        PlyWhoshSfx();
        if (engine::SceneObject* title = Txt_StgIden.get()) {
            engine::moveTo(*title, {.y = 2}, linearOver(0.5f));
            engine::moveBy(*title, {.x = 15}, linearOver(0.5f, 2));
            engine::shakePosition(*title, {.x = 0.5f}, linearOver(0.25f, 0.5f));
        }
    }
}

void AppManager_Surv::update(float) {
    // The goal is checked before death, so if both are reported in one frame the goal wins and the
    // death is discarded below.
    if (rec().Stgs_rchdGol) reachGoal();
    // After the goal the stage is cleared: a late death report changes nothing.
    if (rec().hsDed && goalReached_) rec().hsDed = false;
    if (rec().hsDed) gameOver();

    const float v = slider();
    // Lost per frame, not per second: at the 300 frames a second asked for in start, a full slider
    // lasts 1 / 0.0005 = 2000 frames, about 6.7 s, while active.
    if (v > 0) setSlider(v - (rec().multIsActv ? kDrainActive : kDrainIdle));

    // A heart caught while the multiplier is active keeps its flag and is paid in once the
    // multiplier is off. The flag is a bool, so several hearts waiting together count as one.
    if (rec().addMult && !rec().multIsActv) {
        rec().addMult = false;
        setSlider(slider() + kHeartShare);
    }

    const float now = slider();
    // The exact comparison relies on the slider's clamp: 0.7 plus a heart's 0.34 would be 1.04 but
    // is held at 1. Draining comes earlier in the frame, so a slider just filled is still at 1
    // here.
    if (now == 1 && !rec().multIsActv) {
        if (engine::SceneObject* on = Txt_MultActv.get()) on->setActive(true);
        if (engine::SceneObject* off = Txt_MultNtActv.get()) off->setActive(false);
        rec().multIsActv = true;
        if (engine::SceneObject* heart = world().findWithTag("HeartImg"))
            engine::instantiate(world(), Exp_MultIsActv, heart->position());
        const float frogY = plyr ? plyr->position().y : 0;
        engine::instantiate(world(), Prf_Txt_MultIsActv, {0, frogY, 0});
    }
    engine::SceneObject* activeLabel = Txt_MultActv.get();
    // The label's own state stops this from repeating on each frame that the slider stays at 0.
    if (now == 0 && activeLabel && activeLabel->activeSelf()) {
        activeLabel->setActive(false);
        if (engine::SceneObject* off = Txt_MultNtActv.get()) off->setActive(true);
        rec().multIsActv = false;
    }
}

void AppManager_Surv::reachGoal() {
    // Cleared at once, or update would restart the banner and queue another scene load every
    // frame.
    rec().Stgs_rchdGol = false;
    goalReached_ = true;
    if (engine::SceneObject* banner = Txt_clr.get()) {
        // With no frog the + 2 here cancels the - 2 below, so the banner keeps its height.
        const float frogY = plyr ? plyr->position().y : banner->position().y + 2;
        engine::moveTo(*banner, {.y = frogY - 2}, linearOver(0.5f));
        engine::shakePosition(*banner, {.x = 0.25f}, linearOver(0.25f, 1));
        engine::shakePosition(*banner, {.x = 0.5f}, linearOver(0.25f, 2));
    }
    PlyWhoshSfx();
    // Written at once: quitting during the 3 s wait keeps the unlock.
    if (!Str_StgUnlckPrf.empty()) session().preferences().setInt(Str_StgUnlckPrf, 1);
    invoke("LdNxtStg", 3);
}

void AppManager_Surv::gameOver() {
    rec().gamIsActv = false;
    // Consumes the death report; left set, it would run the game over again next frame and count
    // towards another advert.
    rec().hsDed = false;
    cmFllwRecord::in(session()).cnFll = false;
    if (engine::SceneObject* music = world().findWithTag("GameMusic"))
        if (auto* source = music->getComponent<engine::AudioSource>()) {
            source->setPitch(0.9f);
            // Lowered from what it plays at, so music switched off stays silent.
            source->setVolume(source->volume * kGameOverMusicShare);
        }
    if (engine::SceneObject* panel = GO_UI.get())
        engine::moveTo(*panel, {.x = 0}, linearOver(0.3f, 0.5f));
    engine::UiSelection::openPanel(world(), GO_UI.get(), DefBttn.get(), BackBttn.get());
    // Delayed by 0.5 s to go with the panel, whose slide is given the same delay.
    invoke("PlyWhoshSfx", 0.5f);
    // Only raises a request; the score itself is not sent from here.
    Leaderboard_GoogleRecord::in(session()).postScore = true;
    advertRule();
}

void AppManager_Surv::advertRule() {
    engine::Preferences& prefs = session().preferences();
    prefs.setInt("AdCnt", prefs.getInt("AdCnt") + 1);
    engine::AdvertService& adverts = engine::advertService(session());
    // Starting from 0, the third game over brings the count to 3 and shows an advert. If none is
    // ready the count is kept, so the next game over tries again.
    if (prefs.getInt("AdCnt") > kAdvertAfter && adverts.isReady()) {
        adverts.show(world());
        prefs.setInt("AdCnt", 0);
    }
}

void AppManager_Surv::UI_btn_Ply() {
    if (engine::SceneObject* panel = GO_UI.get())
        engine::moveBy(*panel, {.y = 14}, linearOver(0.5f, 0.6f));
}

void AppManager_Surv::PlyWhoshSfx() {
    engine::instantiate(world(), SFX_Whoosh, {0, 0, 0});
}

void AppManager_Surv::LdNxtStg() {
    // The pause dialog's exit during the goal's wait: the menu wins.
    if (session().record<AppManagerRecord>().isGameOver) return;
    // The same string serves as unlock key and scene name; when it is empty, no scene is
    // requested.
    if (!Str_StgUnlckPrf.empty()) world().requestSceneLoad(Str_StgUnlckPrf);
}

}  // namespace lilyhop
