#include "game/hazards/UFOmovement.h"

#include <cstddef>

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/tween/tween.h"
#include "game/hazards/DelayedRemoval.h"

namespace lilyhop {

namespace {

void setActive(const engine::ObjectRef& ref, bool on) {
    if (engine::SceneObject* o = ref.get()) o->setActive(on);
}

}  // namespace

void UFOmovement::describe(engine::TypeBuilder<UFOmovement>& t) {
    t.field("attackPosition0", &UFOmovement::attackPosition0);
    t.field("attackPosition1", &UFOmovement::attackPosition1);
    t.field("attackPosition2", &UFOmovement::attackPosition2);
    t.field("attackPosition3", &UFOmovement::attackPosition3);
    t.field("attackPosition4", &UFOmovement::attackPosition4);
    t.field("attackPosition5", &UFOmovement::attackPosition5);
    t.field("attackPosition6", &UFOmovement::attackPosition6);
    t.field("attackPosition7", &UFOmovement::attackPosition7);
    t.field("attackPostionList", &UFOmovement::attackPostionList);
    t.field("minimumTime", &UFOmovement::minimumTime);
    t.field("maximumTime", &UFOmovement::maximumTime);
    t.field("startMovingDelay", &UFOmovement::startMovingDelay);
    t.field("weaponObject", &UFOmovement::weaponObject);
    t.field("SFX_Object", &UFOmovement::SFX_Object);
    t.field("SFX_UfoRemove", &UFOmovement::SFX_UfoRemove);
    t.method("allowMovement", &UFOmovement::allowMovement);
    t.method("StartPingPongEffect", &UFOmovement::StartPingPongEffect);
    t.method("moveUFO", &UFOmovement::moveUFO);
    t.method("turnOnWeapons", &UFOmovement::turnOnWeapons);
    t.method("turnOffWeapons", &UFOmovement::turnOffWeapons);
}

void UFOmovement::start() {
    for (const engine::ObjectRef& p :
         {attackPosition0, attackPosition1, attackPosition2, attackPosition3, attackPosition4,
          attackPosition5, attackPosition6, attackPosition7}) {
        attackPostionList.push_back(p);
    }
    invoke("allowMovement", startMovingDelay);
    setActive(weaponObject, false);
    setActive(SFX_Object, false);
}

void UFOmovement::update(float) {
    if (!couldStartMoving) return;
    couldStartMoving = false;
    moveUFO();
}

void UFOmovement::allowMovement() {
    couldStartMoving = true;
    scheduleWeapon("turnOnWeapons");
    setActive(SFX_Object, true);
}

void UFOmovement::moveUFO() {
    randomAttackPosition = session().random().integer(0, 8);  // 0 to 7
    randomSpeed = session().random().real(minimumTime, maximumTime);
    if (moveCounter < kFlights) {
        const auto index = static_cast<std::size_t>(randomAttackPosition);
        engine::SceneObject* target =
            index < attackPostionList.size() ? attackPostionList[index].get() : nullptr;
        // A missing target still counts as a flight and still leads to its
        // hover, so the saucer waits on the spot instead of stalling forever:
        // it always makes its four flights and leaves.
        if (target) {
            engine::moveTo(object(), engine::xyz(target->position()),
                           {.time = randomSpeed, .ease = engine::Ease::linear});
        }
        invoke("StartPingPongEffect", randomSpeed + kHoverGap);
        moveCounter += 1;
    }
    if (moveCounter == kFlights) leave();
}

void UFOmovement::leave() {
    engine::instantiate(world(), SFX_UfoRemove, {0, 0, 0});
    engine::moveBy(object(), {.y = kLeaveRise},
                   {.time = kLeaveTime, .ease = engine::Ease::easeInCubic});
    // The removal is the object's own delayed call: a second leaving adds a
    // later one, which never comes because the first destroys the saucer.
    removeAfter(object(), kLeaveTime);
}

void UFOmovement::StartPingPongEffect() {
    // Asked with the same parameters as a bob already running, the engine
    // drops the new one, so only one bob runs at a time.
    engine::moveBy(
        object(), {.y = kBobHeight},
        {.time = kBobTime, .ease = engine::Ease::linear, .loop = engine::Loop::pingPong});
    randomSpeed = session().random().real(kMinHover, kMaxHover);
    invoke("moveUFO", randomSpeed);
}

void UFOmovement::turnOnWeapons() {
    setActive(weaponObject, true);
    scheduleWeapon("turnOffWeapons");
}

void UFOmovement::turnOffWeapons() {
    setActive(weaponObject, false);
    scheduleWeapon("turnOnWeapons");
}

void UFOmovement::scheduleWeapon(const char* next) {
    weaponTimer = static_cast<float>(session().random().integer(2, 4));  // 2 or 3 s
    invoke(next, weaponTimer);
}

}  // namespace lilyhop
