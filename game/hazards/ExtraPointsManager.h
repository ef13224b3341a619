#pragma once
// ExtraPointsManager: the spawner of the points objects of an arcade stage.
// Its clock runs only while the world plays (the stage manager sets it with
// AppManager::isPlaying; the object's process mode is WhilePlaying). The
// first wait is a whole number of seconds drawn from 16..17 at start, every
// later one from 22..24;
// once the clock is strictly past the wait it goes back to 0 and a points
// object worth 10, 20, 30, 40 or 50 (each equally likely) is copied at the
// spawn point, depth 88, and launched diagonally by one ordinary force for a
// single physics step (L = launchSpeed):
//
//   direction 0: (-2L, +2L)   up-left      direction 2: (-2L, -2L)   down-left
//   direction 1: (+2L, +2L)   up-right     direction 3: (+2L, -2L)   down-right
//
// What the frog scores is decided by the copy's tag (set on each template).
// A missing spawn point or template ends the spawn quietly (the clock has
// already restarted); a copy without a Rigidbody2D is simply not launched.
#include "engine/base/math.h"
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"

namespace engine {
class Rigidbody2D;
}

namespace lilyhop {

class ExtraPointsManager : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ExtraPointsManager";
    static void describe(engine::TypeBuilder<ExtraPointsManager>& t) {
        t.field("spnPosition", &ExtraPointsManager::spnPosition);
        t.field("launchSpeed", &ExtraPointsManager::launchSpeed);
        t.field("Prf_ExtraPoints10", &ExtraPointsManager::Prf_ExtraPoints10);
        t.field("Prf_ExtraPoints20", &ExtraPointsManager::Prf_ExtraPoints20);
        t.field("Prf_ExtraPoints30", &ExtraPointsManager::Prf_ExtraPoints30);
        t.field("Prf_ExtraPoints40", &ExtraPointsManager::Prf_ExtraPoints40);
        t.field("Prf_ExtraPoints50", &ExtraPointsManager::Prf_ExtraPoints50);
    }

    // Waits in whole seconds, closed ranges; the clock must pass them strictly.
    static constexpr int kFirstWaitMin = 16, kFirstWaitMax = 17;
    static constexpr int kWaitMin = 22, kWaitMax = 24;
    static constexpr float kSpawnDepth = 88;
    static constexpr int kObjectKinds = 5;  // 10, 20, 30, 40, 50 points
    static constexpr int kDirections = 4;

    // Editor fields.
    engine::ObjectRef spnPosition;  // spawn point (its x and y are used)
    float launchSpeed = 0;          // launch force unit L (newtons); see the table above
    engine::TemplateRef Prf_ExtraPoints10, Prf_ExtraPoints20, Prf_ExtraPoints30, Prf_ExtraPoints40,
        Prf_ExtraPoints50;  // points objects worth 10 .. 50

    // Working state (not editor fields).
    float spnTimer = 0;                       // spawn clock, seconds of play
    float randomNxtSpawn = 0;                 // current wait before the next spawn, seconds
    int randomObject = 0;                     // kind drawn last: 0..4 for 10..50 points
    engine::TemplateRef thisObject;           // template drawn last
    engine::ObjectRef thisBnsObject;          // copy made last
    engine::CompRef<engine::Rigidbody2D> rb;  // its rigid body
    int randomLanchDirection = 0;             // direction drawn last, 0..3

    void start() override;
    // Steps only while the world plays (process mode WhilePlaying).
    void onCreate() override;
    void update(float dt) override;

    // The launch force for direction 0..3 with force unit `launchSpeed`.
    static engine::Vec2 launchForce(int direction, float launchSpeed);

  private:
    void spawn();
    const engine::TemplateRef& templateFor(int kind) const;
};

}  // namespace lilyhop
