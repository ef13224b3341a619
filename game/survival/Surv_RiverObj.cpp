/*
 * Moves one row object and judges the frog's landing on it. start sets it up and pushes it once;
 * from then on update only corrects its position at the borders, and lft decides both the push and
 * the border to watch, so whoever changes lft must also turn the motion. onTriggerEnter writes
 * points straight into the score record and raises chkScre, which makes the score display refresh.
 * A kill object shares the wrapping but skips the push, the hearts and the judging.
 */
#include "game/survival/Surv_RiverObj.h"

#include <cmath>

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "game/survival/survival_state.h"

namespace lilyhop {

namespace {

void show(const engine::ObjectRef& ref, bool on) {
    if (engine::SceneObject* o = ref.get()) o->setActive(on);
}

// Changes only the y rotation and keeps the x and z angles the object already has.
void faceY(const engine::ObjectRef& ref, float degrees) {
    if (engine::SceneObject* o = ref.get()) {
        const engine::Vec3 e = o->localEuler();
        o->setLocalEuler({e.x, degrees, e.z});
    }
}

}  // namespace

void Surv_RiverObj::describe(engine::TypeBuilder<Surv_RiverObj>& t) {
    t.field("lft", &Surv_RiverObj::lft);
    t.field("sped", &Surv_RiverObj::sped);
    t.field("rwYMark", &Surv_RiverObj::rwYMark);
    t.field("isRvrObj", &Surv_RiverObj::isRvrObj);
    t.field("isDethObj", &Surv_RiverObj::isDethObj);
    t.field("mainSprt", &Surv_RiverObj::mainSprt);
    t.field("hitEff_Grn", &Surv_RiverObj::hitEff_Grn);
    t.field("hitEff_Blu", &Surv_RiverObj::hitEff_Blu);
    t.field("hitEff_Purp", &Surv_RiverObj::hitEff_Purp);
    t.field("Txt_PerfJmp", &Surv_RiverObj::Txt_PerfJmp);
    t.field("Txt_GoodJmp", &Surv_RiverObj::Txt_GoodJmp);
    t.field("hertObj", &Surv_RiverObj::hertObj);
    t.field("Exp_RvrHit", &Surv_RiverObj::Exp_RvrHit);
    t.field("Exp_perf", &Surv_RiverObj::Exp_perf);
    t.field("Exp_Good", &Surv_RiverObj::Exp_Good);
    t.method("destHrt", &Surv_RiverObj::destHrt);
}

// Adds to whatever motion the body already has, and does nothing without a body. rigBdy is filled
// in start, so an earlier call has no effect.
void Surv_RiverObj::push(float force) {
    if (engine::Rigidbody2D* body = rigBdy.get()) body->addForce({force, 0});
}

void Surv_RiverObj::start() {
    world().setFrameRateTarget(300);
    // The raised value stays in sped, so a reversal group that takes its speed from this object
    // gets the extra 0.0025 too.
    sped += kExtraPush;
    frg = world().findWithTag("Player");
    rigBdy = object().getComponent<engine::Rigidbody2D>();
    L_HorizReset = world().findWithTag("L_HorizReset");
    R_HorizReset = world().findWithTag("R_HorizReset");
    engine::SceneObject* heart = hertObj.get();
    if (heart && mainSprt) heart->setParent(mainSprt.get(), true);
    // A kill object stops here, without height, facing or push from this method. The lookups above
    // have to come first, because its update still needs the frog and both borders.
    if (isDethObj) {
        if (engine::SceneObject* sprite = mainSprt.get()) sprite->setActive(false);
        return;
    }
    show(hitEff_Grn, false);
    show(hitEff_Blu, false);
    show(hitEff_Purp, false);
    if (heart) {
        const bool shown = session().random().integer(0, 3) == 1;
        heart->setActive(shown);
        if (shown) {
            engine::TweenArgs beat = engine::linearOver(0.2f);
            beat.loop = engine::Loop::pingPong;
            engine::scaleBy(*heart, engine::xy(1.2f, 1.2f), beat);
        }
    }
    invoke("destHrt", 0.001f);
    if (engine::SceneObject* marker = rwYMark.get()) {
        const engine::Vec3 p = object().position();
        object().setPosition({p.x, marker->position().y, 0});
    }
    // The art faces left at 0 degrees, so an object going right gets the half turn. The effects
    // turn with the sprite, to match it when they are shown.
    const float facing = lft ? 0.0f : 180.0f;
    for (const engine::ObjectRef* ref : {&mainSprt, &hitEff_Blu, &hitEff_Purp, &hitEff_Grn})
        faceY(*ref, facing);
    push(lft ? -sped : sped);
}

// Removes the heart whatever the draw in start chose. Sta_isStgs is a different member from the
// STA_isStgs that switches points off in onTriggerEnter.
void Surv_RiverObj::destHrt() {
    if (AppManager_SurvRecord::in(session()).Sta_isStgs)
        if (engine::SceneObject* heart = hertObj.get()) world().destroy(heart);
}

void Surv_RiverObj::update(float) {
    engine::SceneObject& self = object();
    const engine::Vec3 p = self.position();
    const engine::SceneObject* left = L_HorizReset.get();
    const engine::SceneObject* right = R_HorizReset.get();
    // Only the border ahead is tested. With borders at -5 and 5, an object going left at -5.1 is
    // put at 5; testing the right border as well would send it straight back.
    if (lft && left && right && p.x <= left->position().x)
        self.setPosition({right->position().x, p.y, p.z});
    if (!lft && left && right && p.x >= right->position().x)
        self.setPosition({left->position().x, p.y, p.z});
    if (isDethObj)
        if (const engine::SceneObject* frog = frg.get(); frog && frog->position().y - p.y > 2)
            world().destroy(&self);
}

void Surv_RiverObj::onTriggerEnter(engine::Collider2D& other) {
    if (isDethObj || !other.object().compareTag("Player")) return;
    const engine::Vec3 at = object().position();
    if (isRvrObj) engine::instantiate(world(), Exp_RvrHit, at);
    hitXpositDiff = std::fabs(at.x - other.object().position().x);
    const bool endless = !AppManager_SurvRecord::in(session()).STA_isStgs;
    const int bonus =
        AppManager_SurvRecord::in(session()).multIsActv ? 3 : 1;  // good; perfect pays twice that
    if (hitXpositDiff < kPerfect) {
        if (endless) {
            show(Txt_PerfJmp, true);
            Surv_TxtMgrRecord::in(session()).cur_Scre += 2 * bonus;
        }
        show(hitEff_Grn, true);
        engine::instantiate(world(), Exp_perf, at);
        // Without its good text the object can no longer give a good landing: a later touch at a
        // distance of 0.1 pays nothing and shows purple.
        if (engine::SceneObject* good = Txt_GoodJmp.get()) world().destroy(good);
    } else if (hitXpositDiff < kGood && Txt_GoodJmp) {
        if (endless) {
            show(Txt_GoodJmp, true);
            Surv_TxtMgrRecord::in(session()).cur_Scre += bonus;
        }
        show(hitEff_Blu, true);
        engine::instantiate(world(), Exp_Good, at);
    }
    // Purple also goes with green on a perfect landing; a good landing is the one case that leaves
    // it out.
    if (hitXpositDiff < kPerfect || hitXpositDiff >= kGood || !Txt_GoodJmp) show(hitEff_Purp, true);
    // Raised for every judged landing, even one that paid nothing. Surv_TxtMgr sees the flag in
    // its update and lowers it when it refreshes.
    Surv_TxtMgrRecord::in(session()).chkScre = true;
}

}  // namespace lilyhop
