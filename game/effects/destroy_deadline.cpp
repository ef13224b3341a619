#include "game/effects/destroy_deadline.h"

#include "engine/core/world.h"

namespace lilyhop {

namespace {
// The same tolerance the world uses for delayed calls, so a deadline of 1 s
// reached by 600 frames of 1/600 s counts as reached.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void DestroyDeadline::arm(engine::SceneObject& object, float seconds) {
    target_ = &object;
    due_ = object.world().time() + (seconds > 0 ? seconds : 0.0);
    armed_ = true;
}

bool DestroyDeadline::poll(const engine::World& world) {
    if (!armed_) return false;
    engine::SceneObject* o = target_.get();
    if (!o) {
        armed_ = false;
        return false;
    }
    if (world.time() + kTimeEpsilon < due_) return false;
    armed_ = false;
    o->world().destroy(o);
    return true;
}

}  // namespace lilyhop
