/*
 * Runs the frog from presses, trigger contacts and delayed calls: a hop closes cnJmp and queues
 * the call that reopens it, and contacts decide what the frog rides, where it goes next and how
 * the run ends. A "cur_BG" contact supplies the chunk whose markers forwardHop aims at, while a
 * "BG" contact makes spawnChunk place another chunk above that one. Calls queued before a death
 * can still fire, so those that would reopen the lock or switch the collider on test dead first.
 * Score, death and goal are reported through shared session records.
 */
#include "game/survival/Frg_Surv.h"

#include <string>

#include "engine/base/log.h"
#include "engine/components/animator.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "game/arcade/shared_state.h"
#include "game/survival/BG_Manag.h"
#include "game/survival/Surv_ObjRwCtrl.h"
#include "game/survival/Surv_StgsRvsMveMgr.h"
#include "game/survival/chunk_list_check.h"
#include "game/survival/survival_state.h"

namespace lilyhop {

using engine::linearOver;
using engine::xy;

namespace {

void copyAt(engine::World& world, const engine::TemplateRef& templ, engine::Vec3 at) {
    engine::instantiate(world, templ, at, {0, 0, 0});
}

void play(engine::World& world, const engine::TemplateRef& sound) {
    engine::instantiate(world, sound, {0, 0, 0});
}

// The river reversal group the object belongs to (on itself or a parent), or nullptr.
engine::SceneObject* reversalGroupOf(engine::SceneObject& o) {
    for (engine::SceneObject* at = &o; at; at = at->parent())
        if (at->getComponent<Surv_StgsRvsMveMgr>()) return at;
    return nullptr;
}

}  // namespace

// The method names are the strings passed to invoke; a renamed method needs the same change here
// and at each call.
void Frg_Surv::describe(engine::TypeBuilder<Frg_Surv>& t) {
    t.field("jmpingTme", &Frg_Surv::jmpingTme);
    t.field("curBG", &Frg_Surv::curBG);
    t.field("BG_List", &Frg_Surv::BG_List);
    t.field("FrgJmp_Spr0", &Frg_Surv::FrgJmp_Spr0);
    t.field("FrgJmp_Spr1", &Frg_Surv::FrgJmp_Spr1);
    t.field("FrgJmp_Spr2", &Frg_Surv::FrgJmp_Spr2);
    t.field("FrgJmp_Spr3", &Frg_Surv::FrgJmp_Spr3);
    t.field("FrgJmp_Spr4", &Frg_Surv::FrgJmp_Spr4);
    t.field("FrgJmp_Spr5", &Frg_Surv::FrgJmp_Spr5);
    t.field("FrgJmp_Spr6", &Frg_Surv::FrgJmp_Spr6);
    t.field("FrgJmp_Spr7", &Frg_Surv::FrgJmp_Spr7);
    t.field("FrgJmp_Spr8", &Frg_Surv::FrgJmp_Spr8);
    t.field("SFX_NewFrgJmp", &Frg_Surv::SFX_NewFrgJmp);
    t.field("SFX_Yipee", &Frg_Surv::SFX_Yipee);
    t.field("SFX_Thd", &Frg_Surv::SFX_Thd);
    t.field("SFX_PrizeTckr", &Frg_Surv::SFX_PrizeTckr);
    t.field("Txt_1pt", &Frg_Surv::Txt_1pt);
    t.field("Txt_X3", &Frg_Surv::Txt_X3);
    t.field("Exp_StarJmp", &Frg_Surv::Exp_StarJmp);
    t.field("Exp_FrgDeth", &Frg_Surv::Exp_FrgDeth);
    t.field("Exp_HrtColl", &Frg_Surv::Exp_HrtColl);
    t.field("Prf_FlyinHrt", &Frg_Surv::Prf_FlyinHrt);
    t.field("Exp_SurvStgs_Gol", &Frg_Surv::Exp_SurvStgs_Gol);
    t.field("Exp_SurvStgs_GolMini_0", &Frg_Surv::Exp_SurvStgs_GolMini_0);
    t.field("isStgs", &Frg_Surv::isStgs);
    t.field("is2BG", &Frg_Surv::is2BG);
    t.field("is3BG", &Frg_Surv::is3BG);
    t.field("is4BG", &Frg_Surv::is4BG);
    t.field("is5BG", &Frg_Surv::is5BG);
    t.method("AllwStgsCnJmp", &Frg_Surv::AllwStgsCnJmp);
    t.method("AllwJmp", &Frg_Surv::AllwJmp);
    t.method("TnOnColl", &Frg_Surv::TnOnColl);
    t.method("ThdSfx", &Frg_Surv::ThdSfx);
    t.method("FrgJumpAnim0", &Frg_Surv::FrgJumpAnim0);
    t.method("FrgJumpAnim1", &Frg_Surv::FrgJumpAnim1);
    t.method("FrgJumpAnim2", &Frg_Surv::FrgJumpAnim2);
    t.method("FrgJumpAnim3", &Frg_Surv::FrgJumpAnim3);
    t.method("FrgJumpAnim4", &Frg_Surv::FrgJumpAnim4);
    t.method("FrgJumpAnim5", &Frg_Surv::FrgJumpAnim5);
    t.method("FrgJumpAnim6", &Frg_Surv::FrgJumpAnim6);
    t.method("FrgJumpAnim7", &Frg_Surv::FrgJumpAnim7);
    t.method("FrgJumpAnim8", &Frg_Surv::FrgJumpAnim8);
    t.method("JmpAnimEnd", &Frg_Surv::JmpAnimEnd);
    t.method("Surv_GolExp0", &Frg_Surv::Surv_GolExp0);
    t.method("Surv_GolExp1", &Frg_Surv::Surv_GolExp1);
    t.method("DstFrg", &Frg_Surv::DstFrg);
}

// ---------------------------------------------------------------- start

void Frg_Surv::start() {
    rigBdy = object().getComponent<engine::Rigidbody2D>();
    thsAnim = object().getComponent<engine::Animator>();
    // One tenth of the hop per frame: 0.18 / 10 = 0.018 s, so nine frames take 0.162 s and finish
    // inside the hop.
    JmpAnimGap = jmpingTme / 10;
    // Hops wait 1 s, until the entrance is over: the frog scales to rest until 0.6 s, then the
    // thud plays and it shakes until 0.85 s.
    invoke("AllwStgsCnJmp", 1);
    engine::scaleTo(object(), xy(kRestX, kRestY), linearOver(0.6f));
    invoke("ThdSfx", 0.6f);
    engine::shakePosition(object(), {.x = 0.2f}, linearOver(0.25f, 0.6f));

    // Repetition goes back to index 15, so the list needs at least 16 templates: with 15 the last
    // index is 14 and there is nothing to return to. Stages skip the test because they copy no
    // chunks.
    if (!isStgs && static_cast<int>(BG_List.size()) <= kOpeningChunks) {
        chunksRefused = true;
        engine::logEngine(chunkListLine(world().sceneName(), BG_List.size()));
    }
}

// ---------------------------------------------------------------- hops

void Frg_Surv::update(float) {
    // On the goal the frog stays put: requests are taken and dropped.
    if (CtrlButtonsRecord::take(buttons().Up) && cnJmp && !atGoal) forwardHop();
    // The flag is taken before the lock is tested, so a press made while the lock is closed is
    // used up, not kept for later. A forward hop that starts in this frame closes the lock, so a
    // left or right press beside it is dropped too.
    if (CtrlButtonsRecord::take(buttons().Left) && cnJmp && !atGoal) sidewaysHop(true);
    if (CtrlButtonsRecord::take(buttons().Right) && cnJmp && !atGoal) sidewaysHop(false);
}

// Leaves y untouched on failure. With six markers, index 6 fails after the last one, which holds
// the frog until a "cur_BG" contact sets the index back to 0.
bool Frg_Surv::markerY(int index, float& y) const {
    const engine::SceneObject* chunk = curBG.get();
    const BG_Manag* manager = chunk ? chunk->getComponent<BG_Manag>() : nullptr;
    if (!manager || index < 0 || index >= static_cast<int>(manager->jmpPosit.size())) return false;
    const engine::SceneObject* marker = manager->jmpPosit[index].get();
    if (!marker) return false;
    y = marker->position().y;
    return true;
}

void Frg_Surv::forwardHop() {
    float y = 0;
    // No marker to go to (the next chunk has not been entered yet): no hop.
    if (!markerY(jmpCntt_Yposit, y)) return;
    engine::SceneObject& frog = object();
    const float T = jmpingTme;
    // Leaving the ground ends the ride: group and velocity are cleared, and the collider stays off
    // until TnOnColl, so the take-off touches nothing. At T = 0.18 that is 0.09 s.
    isColling = false;
    rdngGrp = nullptr;
    setCollider(false);
    engine::rotateTo(frog, {.z = 0}, linearOver(0));
    setVelocity({0, 0});
    cnJmp = false;
    // Each frame reads this gap when it queues the next, so AllwJmp changing it mid-chain speeds
    // up the rest. In an ordinary hop with T = 0.18, frames 0 to 6 start 0.05 s apart up to 0.30 s
    // and the last two follow 0.018 s apart.
    JmpAnimGap = 0.05f;

    engine::moveTo(frog, {.y = y}, linearOver(T));
    engine::scaleBy(frog, xy(1.25f, 1.25f), linearOver(0.75f * T));
    engine::scaleTo(frog, xy(kRestX, kRestY), linearOver(0.25f * T, 0.75f * T));
    if (jmpCntt_Yposit == kMarkers - 1) {
        bigHop(y, T);
        play(world(), SFX_Yipee);
        engine::shakePosition(frog, {.x = 0.2f}, linearOver(0.2f, 2.2f * T));
    } else if (jmpCntt_Yposit == 0 && !isFrstJmp) {
        // Marker 0 is reached by crossing into a new chunk, except on the run's first hop, which
        // stays ordinary because isFrstJmp is cleared only further down.
        bigHop(y, T);
    }

    play(world(), SFX_NewFrgJmp);
    startHopFrames();
    invoke("AllwJmp", T + 0.1f);

    ++jmpCntr;
    if (jmpCntr >= 4) cmFllwRecord::in(session()).cnFll = true;
    if (isStgs) {
        // The limits are kMarkers times 2, 3, 4 and 5, and the lowest flag set decides: with is2BG
        // clear and is3BG set, hop 18 stops the camera. This must follow the line that starts the
        // camera, since that one runs again on every hop from the fourth.
        const bool lastChunk = (is2BG && jmpCntr >= 12) || (!is2BG && is3BG && jmpCntr >= 18) ||
                               (!is2BG && !is3BG && is4BG && jmpCntr >= 24) ||
                               (!is2BG && !is3BG && !is4BG && is5BG && jmpCntr >= 30);
        if (lastChunk) cmFllwRecord::in(session()).cnFll = false;
    }
    isFrstJmp = false;
    ++jmpCntt_Yposit;

    const engine::Vec3 at = frog.position();
    if (!isStgs) {
        Surv_TxtMgrRecord::in(session()).cur_Scre += 1;
        copyAt(world(), Txt_1pt, at);
    }
    if (AppManager_SurvRecord::in(session()).multIsActv) {
        Surv_TxtMgrRecord::in(session()).cur_Scre += 2;
        copyAt(world(), Txt_X3, at);
        copyAt(world(), Exp_StarJmp, at);
    }
    Surv_TxtMgrRecord::in(session()).chkScre = true;
    invoke("TnOnColl", 0.5f * T);
}

// The longer move and the larger squash replace the ordinary hop's.
void Frg_Surv::bigHop(float y, float T) {
    engine::SceneObject& frog = object();
    JmpAnimGap = 0.07f;
    engine::moveTo(frog, {.y = y}, linearOver(2 * T));
    engine::scaleBy(frog, xy(1.5f, 1.5f), linearOver(T));
    engine::scaleTo(frog, xy(kRestX, kRestY), linearOver(0.5f * T, 1.5f * T));
    invoke("ThdSfx", 2.2f * T);
}

// Leaves velocity, collider, ridden group and marker index as they are, so the frog still drifts
// with its platform and can touch things during the hop. The turn also stays until the next
// forward hop sets z back to 0.
void Frg_Surv::sidewaysHop(bool left) {
    engine::SceneObject& frog = object();
    const float T = jmpingTme;
    JmpAnimGap = T / 10;
    engine::rotateTo(frog, {.z = left ? 90.0f : -90.0f}, linearOver(0));
    engine::moveBy(frog, {.y = 1}, linearOver(T));
    cnJmp = false;
    play(world(), SFX_NewFrgJmp);
    startHopFrames();
    invoke("AllwJmp", left ? T * 0.01f : T + 0.01f);
    engine::scaleBy(frog, xy(1.25f, 1.25f), linearOver(0.75f * T));
    engine::scaleTo(frog, xy(kRestX, kRestY), linearOver(0.25f * T, 0.75f * T));
}

// The Animator goes off first so it does not write sprites over the hop frames; JmpAnimEnd
// switches it back on.
void Frg_Surv::startHopFrames() {
    if (engine::Animator* idle = thsAnim.get()) idle->setEnabled(false);
    invoke("FrgJumpAnim0", 0);
}

void Frg_Surv::AllwStgsCnJmp() {
    if (!dead) cnJmp = true;
}

// A call queued by a hop can fire during the 0.4 s between death and removal; dead keeps the lock
// closed then.
void Frg_Surv::AllwJmp() {
    if (dead) return;
    cnJmp = true;
    JmpAnimGap = jmpingTme / 10;
}

void Frg_Surv::TnOnColl() {
    if (!dead) setCollider(true);
}

void Frg_Surv::ThdSfx() {
    play(world(), SFX_Thd);
}

void Frg_Surv::showFrame(const engine::SpriteRef& sprite, std::string_view next) {
    if (auto* renderer = object().getComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
    invoke(next, JmpAnimGap);
}

void Frg_Surv::FrgJumpAnim0() {
    showFrame(FrgJmp_Spr0, "FrgJumpAnim1");
}
void Frg_Surv::FrgJumpAnim1() {
    showFrame(FrgJmp_Spr1, "FrgJumpAnim2");
}
void Frg_Surv::FrgJumpAnim2() {
    showFrame(FrgJmp_Spr2, "FrgJumpAnim3");
}
void Frg_Surv::FrgJumpAnim3() {
    showFrame(FrgJmp_Spr3, "FrgJumpAnim4");
}
void Frg_Surv::FrgJumpAnim4() {
    showFrame(FrgJmp_Spr4, "FrgJumpAnim5");
}
void Frg_Surv::FrgJumpAnim5() {
    showFrame(FrgJmp_Spr5, "FrgJumpAnim6");
}
void Frg_Surv::FrgJumpAnim6() {
    showFrame(FrgJmp_Spr6, "FrgJumpAnim7");
}
void Frg_Surv::FrgJumpAnim7() {
    showFrame(FrgJmp_Spr7, "FrgJumpAnim8");
}
void Frg_Surv::FrgJumpAnim8() {
    showFrame(FrgJmp_Spr8, "JmpAnimEnd");
}

void Frg_Surv::JmpAnimEnd() {
    if (engine::Animator* idle = thsAnim.get()) idle->setEnabled(true);
}

// Runs 1 s after the goal is touched, and Surv_GolExp1 at 2 s; each reads the frog's position when
// it fires and places its copy 2 units to one side.
void Frg_Surv::Surv_GolExp0() {
    const engine::Vec3 at = object().position();
    copyAt(world(), Exp_SurvStgs_GolMini_0, {at.x - 2, at.y, 0});
}

void Frg_Surv::Surv_GolExp1() {
    const engine::Vec3 at = object().position();
    copyAt(world(), Exp_SurvStgs_GolMini_0, {at.x + 2, at.y, 0});
}

void Frg_Surv::DstFrg() {
    world().destroy(&object());
}

// ---------------------------------------------------------------- contacts

void Frg_Surv::onTriggerEnter(engine::Collider2D& other) {
    // A frog on the goal has cleared the stage: nothing touches it any more.
    if (dead || atGoal) return;
    engine::SceneObject& touched = other.object();
    if (touched.compareTag("BG") && !isStgs) {
        world().destroy(&touched);
        spawnChunk();
    }
    if (touched.compareTag("cur_BG")) {
        curBG = &touched;
        // Only a finished chunk resets the index: meeting "cur_BG" at index 0 to 5 changes curBG
        // but keeps the marker count.
        if (jmpCntt_Yposit == kMarkers) jmpCntt_Yposit = 0;
    }
    if (touched.compareTag("Plat_1pt")) land(touched);
    if (touched.compareTag("PrfRd") || touched.compareTag("Bnk") || touched.compareTag("Island"))
        setVelocity({0, 0});
    if (touched.compareTag("Kill")) {
        die();
        return;
    }
    if (touched.compareTag("Heart")) {
        const engine::Vec3 at = touched.position();
        copyAt(world(), Exp_HrtColl, at);
        copyAt(world(), Prf_FlyinHrt, at);
        world().destroy(&touched);
    }
    if (touched.compareTag("Surv_Gol")) {
        if (auto* box = touched.getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
        copyAt(world(), Exp_SurvStgs_Gol, touched.position());
        invoke("Surv_GolExp0", 1);
        invoke("Surv_GolExp1", 2);
        play(world(), SFX_PrizeTckr);
        AppManager_SurvRecord::in(session()).Stgs_rchdGol = true;
        // Both update and this method test atGoal, so hops and contacts stop here while the two
        // queued goal effects still run.
        atGoal = true;
    }
}

void Frg_Surv::land(engine::SceneObject& platform) {
    if (auto* box = platform.getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    if (auto* body = platform.getComponent<engine::Rigidbody2D>()) setVelocity(body->velocity());
    const engine::Vec3 scale = platform.localScale();
    // Read before the squash so the platform can return to its own size: a scale of 1 goes to 0.8
    // by 0.7 in 0.1 s and is back at 0.226 s.
    origXscal = scale.x;
    origYscal = scale.y;
    engine::scaleBy(platform, xy(0.8f, 0.7f), linearOver(0.1f));
    engine::scaleTo(platform, xy(origXscal, origYscal), linearOver(0.125f, 0.101f));
    // A landing names the group ridden from now on (none off a group's object).
    rdngGrp = reversalGroupOf(platform);
    isColling = rdngGrp.get() != nullptr;
}

void Frg_Surv::die() {
    dead = true;
    setCollider(false);
    // A hop's own scale (and its rest size, still waiting in its delay) would
    // win over the shrink: the frog stops where it was hit and shrinks away.
    engine::stopTweens(object());
    engine::scaleTo(object(), xy(0, 0), linearOver(0.4f));
    cnJmp = false;
    AppManager_SurvRecord::in(session()).hsDed = true;
    // The delay equals the shrink time, so the frog is removed as it reaches zero size.
    invoke("DstFrg", 0.4f);
    copyAt(world(), Exp_FrgDeth, object().position());
}

void Frg_Surv::spawnChunk() {
    if (chunksRefused || BG_List.empty()) return;
    engine::SceneObject* chunk = curBG.get();
    if (!chunk) return;
    if (BG_SpnCntr < 0 || BG_SpnCntr >= static_cast<int>(BG_List.size()))
        BG_SpnCntr = kOpeningChunks;
    thsBG = BG_List[BG_SpnCntr];
    // Opening chunks get level 0, and repeating ones count up without a reset: with 17 templates,
    // indices 15, 16, 15 get levels 1, 2, 3.
    const int level = BG_SpnCntr >= kOpeningChunks ? ++rampLevel : 0;
    ++BG_SpnCntr;
    const float yScale =
        thsBG.blueprint && !thsBG.blueprint->nodes.empty() ? thsBG.blueprint->nodes[0].scale.y : 1;
    // Placed from the current chunk, not from the touched object: with curBG at y 22.8 and a
    // template scale of 1, the copy goes to 22.8 + 11.4 = 34.2.
    const engine::Vec3 at = chunk->position();
    engine::SceneObject* copy =
        engine::instantiate(world(), thsBG, {at.x, at.y + kChunkHeight * yScale, 0});
    // Past the opening the run ramps up (endless_ramp.h).
    if (auto* m = copy ? copy->getComponent<BG_Manag>() : nullptr; m && level > 0) {
        m->level = level;
        for (const engine::ObjectRef& ref : m->rwLst)
            if (engine::SceneObject* row = ref.get())
                if (auto* control = row->getComponent<Surv_ObjRwCtrl>()) control->level = level;
    }
    if (BG_SpnCntr >= static_cast<int>(BG_List.size())) BG_SpnCntr = kOpeningChunks;
}

void Frg_Surv::setCollider(bool on) {
    if (auto* box = object().getComponent<engine::BoxCollider2D>()) box->setEnabled(on);
}

void Frg_Surv::setVelocity(engine::Vec2 v) {
    if (engine::Rigidbody2D* body = rigBdy.get()) body->setVelocity(v);
}

}  // namespace lilyhop
