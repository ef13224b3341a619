// The test scene's bot: its landing judgement on a small field, and a run of
// the shipped scene through the real input path.
#include "game/autopilot/disk_hopper.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/runtime/game_assets.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/run_options.h"
#include "game/autopilot/autopilot_hooks.h"
#include "game/register_components.h"
#include "test_field.h"

namespace lilyhop::testing {
namespace {

using autopilot::DiskHopper;

// The frog waits 1.3 below the row at y = 0. The verdict must rest on where things will be, not
// where they are: at 2 units/s the disk at -1.3 is over the frog's column after 0.65 s, the one at
// -1.6 only after 0.8 s.
TEST(DiskHopper, JudgesAHopByWhatItMeetsInTheNextRow) {
    struct Case {
        const char* what;
        const char* tag;  // the object in the next row ("" = none)
        float x, vx;      // its place and drift
        float frogX;
        bool safe;
    };
    const Case cases[] = {
        {"a disk right above", "Plat_1pt", 0, 1, 0, true},
        {"a disk drifting away before the landing", "Plat_2pt", 1.1f, 2, 0, false},
        {"a disk drifting in under the frog", "Plat_3pt", -1.3f, 2, 0, true},
        {"a disk that only grazes the frog as it comes", "Plat_3pt", -1.6f, 2, 0, false},
        {"open water", "", 0, 0, 0, false},
        {"a kill object", "RoadKill", 0, 1, 0, false},
        {"a disk whose ride runs off the screen", "Plat_1pt", 4.5f, 2, 4.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestField f;
        // An empty tag adds nothing and leaves open water. The field is new for each case, so no
        // drifter carries over.
        if (*c.tag) f.addDrifter(c.tag, {c.x, 0, 10}, {c.vx, 0});
        f.addFrog({c.frogX, -1.3f, 10});
        EXPECT_EQ(DiskHopper::hopLandsSafely(f.world, *f.frog()), c.safe);
    }
}

TEST(DiskHopper, AKillObjectBesideTheLandingDiskIsCounted) {
    TestField f;
    f.addDrifter("Plat_1pt", {0.9f, 0, 10}, {1, 0});
    // At 1.4 wide it spans -1.1 to 0.3 and covers the frog's column at x = 0. Both objects drift
    // at 1 unit/s, so they stay 1.3 apart.
    f.addDrifter("RoadKill", {-0.4f, 0, 10}, {1, 0}, {1.4f, 0.6f});
    f.addFrog({0, -1.3f, 10});
    EXPECT_FALSE(DiskHopper::hopLandsSafely(f.world, *f.frog()));
}

TEST(DiskHopper, ClimbsTheTestSceneWithoutLosingAFrog) {
    registerGameComponents();
    auto assets = std::make_unique<engine::GameAssets>(LILYHOP_ASSET_DIR);
    engine::RunOptions options;
    options.headless = true;
    options.autopilot = true;
    options.scene = DiskHopper::kScene;
    options.seconds = 20;
    options.seed = 3;
    engine::HeadlessHooks hooks;
    std::ostringstream report;
    EXPECT_EQ(autopilot::attachAutopilot(hooks, options, report), nullptr) << "not the arcade bot";
    int score = -1;  // as the run ends
    // The capture copies the bot's own finish hook before the assignment replaces it, and that
    // copy runs first so the report is still written. The score is read here because the hook is
    // handed the world as the run ends.
    hooks.finish = [report = hooks.finish, &score](engine::World& w) {
        if (report) report(w);
        score = w.session().record<UI_TextManagerRecord>().presentScore;
    };
    // A failed run stops the test here, before the report is parsed.
    ASSERT_EQ(engine::runHeadless(options, *assets->library, hooks), 0);
    const std::string line = report.str();
    SCOPED_TRACE(line);
    EXPECT_NE(line.find("AUTOPILOT scene=Survival_Test seed=3 frogs=1 lost=0 "), std::string::npos);
    // Every key press became a forward hop and a point.
    const int hops = std::stoi(line.substr(line.find("hops=") + 5));
    // Twenty hops in 20 s is one a second on average, which rules out a bot that loses no frog by
    // standing still.
    EXPECT_GE(hops, 20);
    EXPECT_EQ(score, hops);
}

}  // namespace
}  // namespace lilyhop::testing
