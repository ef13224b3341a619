#pragma once
// A shipped scene loaded in-process with the game's real assets, seeded,
// played by whole frames at its frame-rate target.
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/game_assets.h"
#include "game/register_components.h"

namespace scenes_test {

inline engine::GameAssets& shippedAssets() {
    static engine::GameAssets* assets = [] {
        lilyhop::registerGameComponents();
        return new engine::GameAssets(LILYHOP_ASSET_DIR);
    }();
    return *assets;
}

struct ShippedStage {
    // Seeded before the scene loads, as a run is; with `prefs` (kept by the
    // caller) as the session's stored preferences, else a table in memory;
    // `prepare` runs on the new world before the scene loads (as a runner
    // connects its input first).
    explicit ShippedStage(const std::string& scene, unsigned long long seed = 1,
                          engine::Preferences* prefs = nullptr,
                          const std::function<void(engine::World&)>& prepare = {}) {
        world.session().random().seed(seed);
        if (prefs) world.session().setPreferences(prefs);
        if (prepare) prepare(world);
        assets.library->attach(world);
        world.loadSceneNow(scene);
    }
    // In a given session: the records a run carries from stage to stage.
    ShippedStage(const std::string& scene, engine::Session& session, unsigned long long seed = 1)
        : world(session) {
        session.random().seed(seed);
        assets.library->attach(world);
        world.loadSceneNow(scene);
    }
    // The target may change as the scene starts: each frame takes the current one.
    void play(double seconds) {
        for (double t = 0; t < seconds - 1e-9;) {
            const double dt = 1.0 / world.frameRateTarget();
            world.frame(static_cast<float>(dt));
            t += dt;
        }
    }
    engine::GameAssets& assets = shippedAssets();
    engine::World world;
};

}  // namespace scenes_test
