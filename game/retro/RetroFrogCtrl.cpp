/*
 * Moves the retro frog one hop per button press and settles what it lands on. While a hop runs the
 * collider is off and presses wait; TurnCollBackOn ends the hop, and the contacts that follow
 * reach onTriggerEnter, which starts a ride, kills the frog, pays a bonus or fills a home slot.
 * Death and arrival both destroy the frog and leave a flag in the retro record, from which
 * AppManager_Retro decides on the next one.
 */
#include "game/retro/RetroFrogCtrl.h"

#include <cmath>

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "game/arcade/shared_state.h"
#include "game/retro/retro_state.h"

namespace lilyhop {

namespace {

// The index of a tag here is also the slot number passed to slotDone, so the order matters.
constexpr const char* kSlotTags[AppManager_RetroRecord::kSlots] = {"Target0", "Target1", "Target2",
                                                                   "Target3", "Target4"};

void play(engine::World& world, const engine::TemplateRef& sound) {
    engine::instantiate(world, sound, {0, 0, 0});
}

void addPoints(UI_TextManagerRecord& score, int points) {
    score.presentScore += points;
    score.checkScoreDisplay = true;
}

// The body that moves a river object: its own, else the nearest up its hierarchy
// (a riding surface may be a part of a larger drifting object).
engine::Rigidbody2D* bodyOf(engine::SceneObject& object) {
    for (engine::SceneObject* o = &object; o; o = o->parent())
        if (auto* body = o->getComponent<engine::Rigidbody2D>()) return body;
    return nullptr;
}

}  // namespace

void RetroFrogCtrl::describe(engine::TypeBuilder<RetroFrogCtrl>& t) {
    t.field("SFX_NewFrgJmp", &RetroFrogCtrl::SFX_NewFrgJmp);
    t.field("SFX_BonusCollect", &RetroFrogCtrl::SFX_BonusCollect);
    t.field("Prf_DethFrg", &RetroFrogCtrl::Prf_DethFrg);
    t.field("Prf_SuccFrg", &RetroFrogCtrl::Prf_SuccFrg);
    t.method("TurnCollBackOn", &RetroFrogCtrl::TurnCollBackOn);
}

void RetroFrogCtrl::onCreate() {
    // A press made before this frog existed must not make it hop.
    buttons().clearAll();
}

void RetroFrogCtrl::start() {
    lowerReference = world().findWithTag("BottomReference");
    upperReference = world().findWithTag("TopReference");
    // The hop length is the height between the two references divided by kHopsPerField; if either
    // is missing, jmpAmt keeps its initial value.
    if (lowerReference && upperReference)
        jmpAmt = (upperReference->position().y - lowerReference->position().y) / kHopsPerField;
    rigBdy = object().getComponent<engine::Rigidbody2D>();
}

void RetroFrogCtrl::update(float) {
    if (inHop_) return;  // presses wait for the landing
    // Every flag set is a hop of its own in this frame, in this order.
    if (CtrlButtonsRecord::take(buttons().Up)) hop(Hop::Up);
    // The press is taken before the row is tested, so Down on the bottom row is used up without a
    // hop instead of staying pending.
    if (CtrlButtonsRecord::take(buttons().Down) && !onBottomRow()) hop(Hop::Down);
    if (CtrlButtonsRecord::take(buttons().Left)) hop(Hop::Left);
    if (CtrlButtonsRecord::take(buttons().Right)) hop(Hop::Right);
}

bool RetroFrogCtrl::onBottomRow() const {
    // Tests where a Down hop would end. With the reference at y -4 and a hop of 1, a frog at -4
    // would land at -5, below the limit of -4.5, and is held; one at -3 would land at -4 and may
    // go. Without the reference Down is never held back.
    const engine::SceneObject* bottom = lowerReference.get();
    // Half a hop of slack: a frog on the bank stands on the reference's row.
    return bottom && object().position().y - jmpAmt < bottom->position().y - jmpAmt / 2;
}

void RetroFrogCtrl::hop(Hop direction) {
    struct Move {
        float angle;  // degrees about the screen axis
        float along;  // hops along the frog's own vertical axis
    };
    // The sign goes with the turn: at 270 degrees the frog's own up axis points right, so -1 along
    // it moves left; at 180 it points down, so +1 moves down.
    static constexpr Move kMoves[] = {
        {0, 1}, {180, 1}, {270, -1}, {90, -1}};  // Up, Down, Left, Right
    const Move& m = kMoves[static_cast<int>(direction)];
    engine::SceneObject& frog = object();
    // The turn takes no time because the move below is measured along the frog's axis after
    // turning.
    engine::rotateTo(frog, {.z = m.angle}, {.time = 0});
    engine::moveBy(frog, {.y = m.along * jmpAmt}, {.time = kHopTime, .ease = engine::Ease::linear});
    play(world(), SFX_NewFrgJmp);
    if (direction == Hop::Up || direction == Hop::Down) {
        // Leaving a row drops the drift taken from a river object. Sideways hops keep it, so a
        // frog hopping along a log still moves with the log.
        if (engine::Rigidbody2D* body = rigBdy.get()) body->setVelocity({0, 0});
    }
    // Every forward hop scores, also one back onto a row already crossed.
    if (direction == Hop::Up) addPoints(session().record<UI_TextManagerRecord>(), 1);
    setColliderOn(false);
    inHop_ = true;
    // Uses the same time as the move tween, so the collider returns as the frog lands. Until then
    // inHop_ blocks further hops.
    invoke("TurnCollBackOn", kHopTime);
}

void RetroFrogCtrl::TurnCollBackOn() {
    inHop_ = false;
    setColliderOn(true);
}

void RetroFrogCtrl::onTriggerEnter(engine::Collider2D& other) {
    engine::SceneObject& touched = other.object();
    if (touched.compareTag("RiverObject")) {
        engine::Rigidbody2D* body = rigBdy.get();
        engine::Rigidbody2D* ride = bodyOf(touched);
        // Cleared first so that a river object with no body in its hierarchy leaves the frog still
        // rather than on its previous drift.
        if (body) body->setVelocity({0, 0});
        if (body && ride) body->setVelocity(ride->velocity());
    }
    // Once a slot is reached the frog can no longer die, even if a kill contact arrives after
    // arrive() has run.
    if (touched.compareTag("RoadKill") && !hasCollidedWthTarg) {
        die();
        return;
    }
    if (touched.compareTag("RiverKill") && !hasCollidedWthTarg) {
        die();
        return;
    }
    if (touched.compareTag("Fly")) eat(touched, kFlyPoints);
    if (touched.compareTag("LadyFrog")) eat(touched, kLadyFrogPoints);
    for (int n = 0; n < AppManager_RetroRecord::kSlots; ++n) {
        if (touched.compareTag(kSlotTags[n])) {
            arrive(touched, n);
            return;
        }
    }
}

void RetroFrogCtrl::die() {
    const engine::Vec3 at = object().position();
    engine::instantiate(world(), Prf_DethFrg, at, {0, 0, 0});
    world().destroy(&object());
    // A flag and not a count: however often it is raised before the manager's next update, one
    // life is lost.
    AppManager_RetroRecord::in(session()).isDead = true;
}

void RetroFrogCtrl::eat(engine::SceneObject& bonus, int points) {
    // Hiding the bonus also keeps it from paying twice, since eatBonusInSlot skips inactive
    // objects.
    bonus.setActive(false);
    addPoints(session().record<UI_TextManagerRecord>(), points);
    play(world(), SFX_BonusCollect);
}

void RetroFrogCtrl::arrive(engine::SceneObject& slot, int n) {
    using R = AppManager_RetroRecord;
    hasCollidedWthTarg = true;
    setColliderOn(false);
    const engine::Vec3 at = slot.position();
    engine::instantiate(world(), Prf_SuccFrg, {at.x, at.y, kArrivalDepth}, {0, 0, 0});
    R::in(session()).gotToTarget = true;
    // A reference into the record, so setting it below marks the slot as filled for the whole
    // stage.
    bool& done = R::in(session()).slotDone(n);
    if (!done) {
        done = true;
        // A later frog that lands in the filled slot dies there.
        slot.setTag("RoadKill");
        addPoints(session().record<UI_TextManagerRecord>(), kSlotPoints);
    }
    // The collider is already off, so a bonus sitting in the slot is looked up by position instead
    // of by contact.
    eatBonusInSlot(slot);
    world().destroy(&object());
}

void RetroFrogCtrl::eatBonusInSlot(const engine::SceneObject& slot) {
    // Half a hop to each side, or 0.5 when no hop length is known. With a hop of 1.2 the reach is
    // 0.6: a fly 0.5 away in x and level in y is eaten, one 0.7 away is not.
    const float reach = jmpAmt > 0 ? jmpAmt / 2 : 0.5f;
    const engine::Vec3 at = slot.position();
    for (const char* tag : {"Fly", "LadyFrog"}) {
        for (engine::SceneObject* bonus : world().findAllWithTag(tag)) {
            if (!bonus->activeInHierarchy()) continue;
            const engine::Vec3 p = bonus->position();
            if (std::fabs(p.x - at.x) < reach && std::fabs(p.y - at.y) < reach)
                eat(*bonus, tag[0] == 'F' ? kFlyPoints : kLadyFrogPoints);
        }
    }
}

void RetroFrogCtrl::setColliderOn(bool on) {
    if (auto* box = object().getComponent<engine::BoxCollider2D>()) box->setEnabled(on);
}

}  // namespace lilyhop
