/*
 * Runs the title as a chain of tweens and delayed calls. start sends the bands in and schedules
 * PlyWhooshIn and ShwMainTxt; ShwMainTxt in turn schedules the shake sound and TnOffMainTxt. The
 * strings given to invoke are the method names bound in describe, so the two must be renamed
 * together.
 */
#include "game/survival/surv_RdyTxtSeq.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace lilyhop {

using engine::linearOver;

void surv_RdyTxtSeq::describe(engine::TypeBuilder<surv_RdyTxtSeq>& t) {
    t.field("Rdy_Main", &surv_RdyTxtSeq::Rdy_Main);
    t.field("Rdy_Upper", &surv_RdyTxtSeq::Rdy_Upper);
    t.field("Rdy_Lower", &surv_RdyTxtSeq::Rdy_Lower);
    t.field("mveTme", &surv_RdyTxtSeq::mveTme);
    t.field("SFX_Whoosh", &surv_RdyTxtSeq::SFX_Whoosh);
    t.field("SFX_Shak", &surv_RdyTxtSeq::SFX_Shak);
    t.method("ShwMainTxt", &surv_RdyTxtSeq::ShwMainTxt);
    t.method("PlyWhooshIn", &surv_RdyTxtSeq::PlyWhooshIn);
    t.method("PlyRedyTxtShk", &surv_RdyTxtSeq::PlyRedyTxtShk);
    t.method("TnOffMainTxt", &surv_RdyTxtSeq::TnOffMainTxt);
}

void surv_RdyTxtSeq::start() {
    engine::SceneObject* main = Rdy_Main.get();
    // Without the main text there is no x to aim the bands at, and none of the sequence is
    // scheduled.
    if (!main) return;
    main->setActive(false);
    const float x = main->position().x;
    if (engine::SceneObject* lower = Rdy_Lower.get())
        engine::moveTo(*lower, {.x = x + 0.325f}, linearOver(mveTme));
    if (engine::SceneObject* upper = Rdy_Upper.get())
        engine::moveTo(*upper, {.x = x + 0.5f}, linearOver(mveTme));
    // With mveTme at 0.4 the whoosh comes at 0.2 s and the main text at 0.4 s.
    invoke("ShwMainTxt", mveTme);
    invoke("PlyWhooshIn", mveTme / 2);
}

void surv_RdyTxtSeq::PlyWhooshIn() {
    engine::instantiate(world(), SFX_Whoosh, {0, 0, 0});
}

void surv_RdyTxtSeq::ShwMainTxt() {
    engine::SceneObject* main = Rdy_Main.get();
    if (!main) return;
    main->setActive(true);
    // The shake's delay of 0.5 matches the delay of PlyRedyTxtShk below; change both or the sound
    // drifts from the motion.
    engine::shakePosition(*main, {.x = 0.4f}, linearOver(mveTme / 2, 0.5f));
    if (engine::SceneObject* lower = Rdy_Lower.get())
        engine::moveBy(*lower, {.x = 10}, linearOver(mveTme, 1));
    if (engine::SceneObject* upper = Rdy_Upper.get())
        engine::moveBy(*upper, {.x = -10}, linearOver(mveTme, 1));
    // The delay of 1 equals the delay of the bands' exit tweens, so the text vanishes as they
    // start to leave.
    invoke("TnOffMainTxt", 1);
    invoke("PlyRedyTxtShk", 0.5f);
}

void surv_RdyTxtSeq::PlyRedyTxtShk() {
    engine::instantiate(world(), SFX_Shak, {0, 0, 0});
}

void surv_RdyTxtSeq::TnOffMainTxt() {
    engine::instantiate(world(), SFX_Whoosh, {0, 0, 0});
    if (engine::SceneObject* main = Rdy_Main.get()) main->setActive(false);
}

}  // namespace lilyhop
