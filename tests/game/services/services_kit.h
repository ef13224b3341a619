#pragma once
// A world for the services tests: an assets folder made of the shipped
// sprites, sounds, music, fonts and templates, the shipped scenes plus the
// fixture scenes of tests/fixtures/game/services, and the service settings
// (shipped, or with the local board's sign-in failing); the desktop services
// on an in-memory board; an in-memory preference table; and the log.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/components/button.h"
#include "engine/components/ui_selection.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/app_control.h"
#include "engine/runtime/game_assets.h"
#include "engine/services/leaderboard_completions.h"
#include "game/register_components.h"
#include "game/services/Leaderboard_Google.h"
#include "game/services/desktop_services.h"
#include "game/services/posted_score.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/support/linked_assets.h"
#include "tests/support/run_frames.h"
#include "tests/support/template_kit.h"

namespace services_test {

namespace fs = std::filesystem;

// The assets folder described above, removed with the object.
class FixtureAssets {
  public:
    explicit FixtureAssets(bool signInFails = false)
        : dir_({"sprites", "sounds", "music", "fonts", "templates"},
               LILYHOP_TEST_FIXTURES "/game/services/scenes") {
        const fs::path shipped = LILYHOP_ASSET_DIR;
        fs::create_directory(root() / "settings");
        std::string settings = prefs_test::readText(shipped / "settings" / "services.json");
        if (signInFails) {
            const std::string from = "\"signInFails\": false", to = "\"signInFails\": true";
            const auto at = settings.find(from);
            if (at == std::string::npos)
                throw std::runtime_error("the shipped settings lost signInFails");
            settings.replace(at, from.size(), to);
        }
        prefs_test::writeText(root() / "settings" / "services.json", settings);
    }
    const fs::path& root() const { return dir_.root(); }

  private:
    test_support::LinkedAssets dir_;
};

// Frames are 1/600 s, the arcade rate.
inline constexpr float kDt = 1.0f / 600;

class ServicesWorld {
  public:
    explicit ServicesWorld(bool signInFails = false)
        : fixture(signInFails), assets(fixture.root()) {
        lilyhop::registerGameComponents();
        services =
            std::make_unique<lilyhop::DesktopServices>(session, fixture.root(), std::nullopt);
        world = std::make_unique<engine::World>(session);
        world->session().setPreferences(&prefs);
        answersIn.emplace(*world);
        assets.library->attach(*world);
    }
    ~ServicesWorld() {
        answersIn.reset();
        world.reset();
        services.reset();
    }
    ServicesWorld(const ServicesWorld&) = delete;
    ServicesWorld& operator=(const ServicesWorld&) = delete;

    // Loads a scene and runs its first frame (the start steps).
    void enter(const std::string& scene) {
        world->loadSceneNow(scene);
        world->frame(kDt);
    }
    void run(double seconds) { test_support::runFor(*world, seconds, kDt); }
    // A survival game over with this score, as the run manager makes one.
    void survivalGameOver(int score) {
        lilyhop::postedSurvivalScore(world->session()) = score;
        posting().postScore = true;
    }
    void click(const std::string& path) {
        engine::SceneObject* o = world->findByPath(path);
        ASSERT_NE(o, nullptr) << path;
        auto* b = o->getComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << path;
        b->click();
    }
    engine::SceneObject* at(const std::string& path) const { return world->findByPath(path); }
    lilyhop::Leaderboard_GoogleRecord& posting() const {
        return lilyhop::Leaderboard_GoogleRecord::in(world->session());
    }
    int count(const std::string& name) const { return test_support::countNamed(*world, name); }
    engine::LocalBoard& board() { return services->board(); }

    prefs_test::LogCapture log;
    FixtureAssets fixture;
    engine::GameAssets assets;
    engine::Preferences prefs;
    engine::Session session;  // the world's, which the services are set up in
    std::unique_ptr<lilyhop::DesktopServices> services;
    std::unique_ptr<engine::World> world;
    std::optional<engine::LeaderboardWorldScope> answersIn;  // the board answers in `world`
};

}  // namespace services_test
