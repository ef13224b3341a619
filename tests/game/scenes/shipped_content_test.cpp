// Checks over every shipped scene, so that new content cannot bring back what
// a hand-made fixture would not show: no lane mover is placed beyond its row's
// wrap borders, every mover's art faces the way it travels, no hidden kill
// object covers a log, no hop takes a frog off the field (down from the start
// bank, or sideways beyond the field alive), survival pop-ups stay apart and
// on screen, and an endless run's chunk list is long enough.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/components/camera.h"
#include "engine/components/image_widget.h"
#include "engine/components/scene_renderer.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/run_options.h"
#include "game/arcade/shared_state.h"
#include "game/hazards/GOctrl.h"
#include "game/hazards/RiverObjects.h"
#include "game/survival/Frg_Surv.h"
#include "game/survival/Surv_Cas.h"
#include "game/survival/Surv_DethObjGen.h"
#include "game/survival/Surv_RiverObj.h"
#include "game/survival/chunk_list_check.h"
#include "game/survival/survival_state.h"
#include "shipped_stage.h"

namespace {

using namespace lilyhop;

std::vector<std::string> shippedScenes() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(LILYHOP_ASSET_DIR) + "/scenes"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Scenes a player plays with a frog, found by the check below that every
// shipped scene either is one of these or has no frog at all.
const std::vector<std::string> kFrogScenes = {
    "Arcade_Stage1",    "Arcade_Stage2",   "Arcade_Stage3",   "Arcade_Stage4",   "Arcade_Stage5",
    "Arcade_Stage6",    "Arcade_Stage7",   "Retro_Stage1",    "Retro_Stage2",    "Retro_Stage3",
    "Survival_Endless", "Survival_Stage1", "Survival_Stage2", "Survival_Stage3", "Survival_Stage4",
    "Survival_Stage5",  "Survival_Test"};

// A lane mover: something that drifts along its row and wraps at its borders.
bool isMover(const engine::SceneObject& o) {
    if (o.getComponent<GOctrl>() || o.getComponent<RiverObjects>() || o.getComponent<Surv_Cas>())
        return true;
    const auto* item = o.getComponent<Surv_RiverObj>();
    return item && !item->isDethObj;
}

// Plays `scene` headless in-process for `seconds`, calling `each` after every frame.
void play(const std::string& scene, double seconds,
          const std::function<void(engine::World&)>& each) {
    engine::Session session;  // preferences in memory: the checks store nothing
    engine::RunOptions options;
    options.headless = true;
    options.scene = scene;
    options.seconds = seconds;
    options.seed = 1;
    engine::HeadlessHooks hooks;
    hooks.afterFrame = each;
    EXPECT_EQ(engine::runHeadless(options, *scenes_test::shippedAssets().library, hooks, session),
              0);
}

// ---------------------------------------------------------------- placement

// Every mover of the world lies within the wrap borders; `where` names the
// scene or template for the message.
void expectMoversWithinBorders(engine::World& world, const std::string& where) {
    engine::SceneObject* left = world.findWithTag("L_HorizReset");
    engine::SceneObject* right = world.findWithTag("R_HorizReset");
    if (!left || !right) return;
    const float from = left->position().x, to = right->position().x;
    world.forEachObject([&](engine::SceneObject& o) {
        if (!isMover(o)) return;
        const float x = o.position().x;
        EXPECT_TRUE(x >= from - 1e-3f && x <= to + 1e-3f)
            << where << ": " << o.name() << " placed at x " << x << ", beyond the wrap borders "
            << from << " .. " << to;
    });
}

TEST(ShippedContent, NoMoverIsPlacedBeyondItsRowsWrapBorders) {
    int checked = 0, chunks = 0;
    for (const std::string& scene : shippedScenes()) {
        scenes_test::ShippedStage stage(scene);
        expectMoversWithinBorders(stage.world, scene);
        ++checked;
        // The endless run's chunks are copied as it climbs: each one placed
        // in the scene's own field.
        engine::SceneObject* frog = stage.world.findWithTag("Player");
        const auto* f = frog ? frog->getComponent<Frg_Surv>() : nullptr;
        if (!f) continue;
        for (const engine::TemplateRef& chunk : f->BG_List) {
            ++chunks;
            engine::SceneObject* copy = engine::instantiate(stage.world, chunk, {0, 100, 0});
            ASSERT_TRUE(copy) << scene;
            expectMoversWithinBorders(stage.world, scene + " chunk " + copy->name());
            stage.world.destroy(copy);
            stage.world.frame(0);
        }
    }
    EXPECT_GT(checked, 20);
    EXPECT_GT(chunks, 15);  // the endless run's chunk list was seen
}

// In every survival stage, once the hidden kill objects are laid, none of
// them covers a log of its row.
TEST(ShippedContent, NoHiddenKillObjectCoversALogOfItsRow) {
    int rows = 0;
    for (const std::string& scene : kFrogScenes) {
        if (scene.rfind("Survival_Stage", 0) != 0) continue;
        bool seen = false;
        play(scene, 0.3, [&](engine::World& world) {
            if (seen || world.time() < 0.2) return;
            seen = true;
            world.forEachObject([&](engine::SceneObject& row) {
                const auto* gen = row.getComponent<Surv_DethObjGen>();
                if (!gen) return;
                ++rows;
                for (const engine::ObjectRef& killRef : gen->dethObj_Lst) {
                    const engine::SceneObject* kill = killRef.get();
                    if (!kill) continue;
                    const float x = kill->position().x, half = kill->lossyScale().x / 2;
                    EXPECT_LT(2 * half, 11) << scene << ": " << row.name();
                    for (const engine::ObjectRef& logRef : gen->RvrObj_Lst) {
                        const engine::SceneObject* log = logRef.get();
                        if (!log) continue;
                        const float from = log->findChild("LH_Edge")->position().x;
                        const float to = log->findChild("RH_Edge")->position().x;
                        EXPECT_TRUE(x + half <= from + 0.01f || x - half >= to - 0.01f)
                            << scene << ": a kill object of " << row.name() << " at " << x
                            << " covers " << log->name() << " at " << from << " .. " << to;
                    }
                }
            });
        });
        EXPECT_TRUE(seen) << scene;
    }
    EXPECT_GT(rows, 5);
}

// ---------------------------------------------------------------- facing

// The way each mover sprite is drawn: +1 pointing right, -1 left, 0 no way
// (a log, a pad). A new sprite on a mover has to be entered here.
const std::map<std::string, int> kDrawnFacing = {
    // arcade road
    {"car_blue0", 1},
    {"car_blue1", 1},
    {"car_red0", -1},
    {"car_red1", -1},
    {"racer0", 1},
    {"racer1", 1},
    {"truck0", -1},
    {"truck1", -1},
    {"dozer0", 1},
    {"dozer1", 1},
    {"dozer2", 1},
    {"dozer3", 1},
    {"siren0", 0},
    {"siren1", 0},
    {"snake0", 1},
    {"snake1", 1},
    {"snake2", 1},
    {"snake3", 1},
    // arcade river
    {"croc0", 1},
    {"croc_cycle0", 1},
    {"croc_cycle1", 1},
    {"croc_cycle2", 1},
    {"croc_cycle3", 1},
    {"croc_cycle4", 1},
    {"croc_cycle5", 1},
    {"croc_cycle6", 1},
    {"croc_cycle7", 1},
    {"turtle0", -1},
    {"turtle1", -1},
    {"turtle_dive0", -1},
    {"turtle_dive1", -1},
    {"turtle_dive2", 0},
    {"turtle_dive3", 0},
    {"turtle_dive4", 0},
    {"turtle_dive5", 0},
    {"log_long", 0},
    {"log_short", 0},
    {"island", 0},
    {"rock", 0},
    // retro
    {"retro_car_a", -1},
    {"retro_car_b", 1},
    {"retro_racer", 1},
    {"retro_truck", 1},
    {"retro_croc_closed", 1},
    {"retro_croc_open", 1},
    {"retro_log", 0},
    {"retro_lady", 0},
    {"retro_pad_orange", 0},
    {"retro_pad_blue", 0},
    {"retro_ripple", 0},
    // survival: drawn facing left, turned by the row object
    {"surv_car_teal", -1},
    {"surv_van_violet", -1},
    {"surv_pike", -1},
    {"surv_snake", -1},
    {"surv_shuttle", -1},
    {"surv_log", 0},
    {"surv_disk", 0},
    {"surv_pad", 0},
    {"surv_heart", 0},
    {"surv_ring_blue", 0},
    {"surv_ring_green", 0},
    {"surv_ring_purple", 0},
};

// The screen direction (+1 right, -1 left) a drawable's art is shown
// pointing, for art drawn pointing right.
int shownSign(const engine::SceneObject& o, bool flipX) {
    const engine::Vec3 scale = o.lossyScale(), euler = o.euler();
    constexpr float kDeg = 3.14159265f / 180;
    const float x = scale.x * std::cos(euler.y * kDeg) * std::cos(euler.z * kDeg);
    return (x < 0) != flipX ? -1 : 1;
}

// Checks the movers of the world once they are under way.
void expectMoversFacingTheirWay(engine::World& world, const std::string& scene,
                                std::set<std::string>& unknown, int& checked) {
    world.forEachObject([&](engine::SceneObject& o) {
        if (!isMover(o) || !o.activeInHierarchy()) return;
        const auto* body = o.getComponent<engine::Rigidbody2D>();
        if (!body || std::fabs(body->velocity().x) < 0.05f) return;  // not under way
        const int travel = body->velocity().x > 0 ? 1 : -1;
        std::vector<std::pair<const engine::SceneObject*, std::pair<std::string, bool>>> arts;
        for (auto* image : o.getComponentsInChildren<engine::ImageWidget>())
            arts.push_back({&image->object(), {image->sprite.name, false}});
        for (auto* sprite : o.getComponentsInChildren<engine::SpriteRenderer>())
            arts.push_back({&sprite->object(), {sprite->sprite.name, sprite->flipX}});
        for (const auto& [at, art] : arts) {
            if (art.first.empty()) continue;  // a plain colour
            auto facing = kDrawnFacing.find(art.first);
            if (facing == kDrawnFacing.end()) {
                unknown.insert(art.first + " (" + scene + ", " + o.name() + ")");
                continue;
            }
            if (facing->second == 0) continue;
            ++checked;
            EXPECT_EQ(facing->second * shownSign(*at, art.second), travel)
                << scene << ": " << o.name() << " shows " << art.first << " backwards: it travels "
                << (travel > 0 ? "right" : "left");
        }
    });
}

TEST(ShippedContent, EveryMoversArtFacesItsWayOfTravel) {
    std::set<std::string> unknown;
    int checked = 0;
    for (const std::string& scene : kFrogScenes) {
        SCOPED_TRACE(scene);
        // Seen twice: once all have set off, and once the survival rows above
        // the start (and the shuttles' first turns) are under way.
        bool chunksCopied = false;
        play(scene, 8, [&](engine::World& world) {
            const double t = world.time();
            const double dt = 1.0 / world.frameRateTarget();
            // The endless run's chunks come as it climbs: all of them are
            // copied at once, stacked far above the frog, to be seen too.
            engine::SceneObject* frog = world.findWithTag("Player");
            const auto* f = frog ? frog->getComponent<Frg_Surv>() : nullptr;
            if (f && !f->isStgs && !chunksCopied) {
                chunksCopied = true;
                float y = 200;
                for (const engine::TemplateRef& chunk : f->BG_List) {
                    engine::instantiate(world, chunk, {0, y, 0});
                    y += 11.4f;
                }
            }
            if ((t >= 1 && t < 1 + dt) || (t >= 7.5 && t < 7.5 + dt))
                expectMoversFacingTheirWay(world, scene, unknown, checked);
        });
    }
    std::string list;
    for (const std::string& u : unknown) list += "\n  " + u;
    EXPECT_TRUE(unknown.empty()) << "mover sprites without a drawn facing in the table:" << list;
    EXPECT_GT(checked, 100);
}

// ---------------------------------------------------------------- pop-ups

TEST(ShippedContent, SurvivalPopUpsNeitherCoverEachOtherNorLeaveTheScreen) {
    // The font the texts are drawn with.
    const engine::Font* font = &scenes_test::shippedAssets().font;
    ASSERT_NE(font, nullptr);
    struct Box {
        float x, y, w, h;
    };
    auto boxOf = [&](const engine::SceneObject& o, const engine::Text& t) {
        const engine::TextSize ink = font->measure(t.text);
        const float px = t.fontSize / font->lineHeight();
        const engine::Vec3 at = o.position(), scale = o.lossyScale();
        return Box{at.x, at.y, ink.width * px * std::fabs(scale.x),
                   ink.height * px * std::fabs(scale.y)};
    };
    int seen = 0, worst = 0;
    std::string where;
    play("Survival_Endless", 12, [&](engine::World& world) {
        AppManager_SurvRecord::in(world.session()).multIsActv =
            true;  // every hop shows "+1" and "+2 x3"
        engine::SceneObject* frog = world.findWithTag("Player");
        const auto* f = frog ? frog->getComponent<Frg_Surv>() : nullptr;
        if (f && f->cnJmp && !f->dead && world.time() > 1.5)
            (std::fmod(world.time(), 2.0) < 1 ? world.session().record<CtrlButtonsRecord>().Up
                                              : world.session().record<CtrlButtonsRecord>().Left) =
                true;
        const engine::Camera* camera = engine::Camera::main(world);
        if (!camera) return;
        std::vector<Box> boxes;
        world.forEachObject([&](engine::SceneObject& o) {
            const auto* t = o.getComponent<engine::Text>();
            if (!t || !o.activeInHierarchy() || o.name().rfind("Txt_Surv", 0) != 0) return;
            boxes.push_back(boxOf(o, *t));
        });
        seen = std::max(seen, static_cast<int>(boxes.size()));
        const float left = camera->object().position().x - camera->halfWidth();
        const float right = camera->object().position().x + camera->halfWidth();
        int faults = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box& a = boxes[i];
            if (a.x - a.w / 2 < left - 1e-3f || a.x + a.w / 2 > right + 1e-3f) ++faults;
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& b = boxes[j];
                if (std::fabs(a.x - b.x) < (a.w + b.w) / 2 - 1e-3f &&
                    std::fabs(a.y - b.y) < (a.h + b.h) / 2 - 1e-3f)
                    ++faults;
            }
        }
        if (faults > worst) {
            worst = faults;
            where = "at " + std::to_string(world.time()) + " s";
        }
    });
    EXPECT_GE(seen, 2);  // pop-ups were there to be seen together
    EXPECT_EQ(worst, 0) << "pop-ups covering each other or cut at the edge " << where;
}

// ---------------------------------------------------------------- chunk lists

TEST(ShippedContent, AnEndlessRunWithFifteenChunksOrFewerIsRefusedByTheContentCheck) {
    engine::AssetLibrary& library = *scenes_test::shippedAssets().library;
    EXPECT_TRUE(chunkListProblems(library).empty());
    auto scene = [&](int chunks, bool stage) {
        std::string list;
        for (int n = 0; n < chunks; ++n) list += std::string(n ? ", " : "") + "\"Surv_Chunk00\"";
        return library.compileSceneText(
            R"({"objects": [{"template": "SurvFrog", "name": "Frog", "set": {"Frg_Surv.BG_List": [)" +
                list + "], \"Frg_Surv.isStgs\": " + (stage ? "true" : "false") + "}}]}",
            "Short.json");
    };
    const std::vector<std::string> refused = chunkListProblems(*scene(15, false), "Short");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0],
              "scene Short: Frg_Surv: BG_List holds 15 chunk templates; the endless run needs "
              "more than 15");
    EXPECT_EQ(chunkListProblems(*scene(0, false), "Empty").size(), 1u);
    EXPECT_TRUE(chunkListProblems(*scene(16, false), "Long").empty());
    EXPECT_TRUE(chunkListProblems(*scene(3, true), "Stage").empty());  // a stage climbs its own
}

// ---------------------------------------------------------------- the field

TEST(ShippedContent, EveryFrogSceneIsListedAndNoOtherSceneHasAFrog) {
    for (const std::string& scene : shippedScenes()) {
        // A base scene is played through the stages built on it.
        if (scene.ends_with("Base")) continue;
        const bool listed =
            std::find(kFrogScenes.begin(), kFrogScenes.end(), scene) != kFrogScenes.end();
        bool frog = false;
        play(scene, 6.5, [&](engine::World& world) {
            frog = frog || (world.sceneName() == scene && world.findWithTag("Player"));
        });
        EXPECT_EQ(frog, listed) << scene << (frog ? " has a frog" : " has no frog");
    }
}

class FrogStaysOnTheField : public ::testing::TestWithParam<std::string> {};

// From the start bank the frog is pressed down three times, then left eight
// times and right sixteen; whatever frog is in play must never be below the
// bank, nor alive beyond the wrap borders (the camera's view where a scene
// has none).
TEST_P(FrogStaysOnTheField, DownFromTheBankAndSideways) {
    const std::string scene = GetParam();
    float bankY = 0;
    bool seen = false;
    double next = 0;
    int presses = 0;
    float lowest = 1e9f, widest = 0, room = 0;
    play(scene, 40, [&](engine::World& world) {
        engine::SceneObject* frog = world.findWithTag("Player");
        if (!frog || world.sceneName() != scene) return;
        const engine::Vec3 at = frog->position();
        if (!seen) {
            seen = true;
            bankY = at.y;
            next = world.time() + 1.2;  // past a new frog's locked first second
            engine::SceneObject* left = world.findWithTag("L_HorizReset");
            engine::SceneObject* right = world.findWithTag("R_HorizReset");
            const engine::Camera* camera = engine::Camera::main(world);
            room = left && right ? (right->position().x - left->position().x) / 2
                   : camera      ? camera->halfWidth()
                                 : 0;
        }
        // A frog shrinking away as it dies is no longer in play.
        const auto* f = frog->getComponent<Frg_Surv>();
        if (!f || !f->dead) widest = std::max(widest, std::fabs(at.x));
        lowest = std::min(lowest, at.y);
        if (world.time() < next || presses >= 27) return;
        bool* flag = presses < 3    ? &world.session().record<CtrlButtonsRecord>().Down
                     : presses < 11 ? &world.session().record<CtrlButtonsRecord>().Left
                                    : &world.session().record<CtrlButtonsRecord>().Right;
        *flag = true;
        ++presses;
        next = world.time() + 0.6;
    });
    ASSERT_TRUE(seen) << "no frog in " << scene;
    EXPECT_GE(presses, 5);
    // A frog standing on the bank may be nudged a little; a hop is a whole lane.
    EXPECT_GE(lowest, bankY - 0.25f) << "a hop went below the start bank";
    EXPECT_GT(room, 0);
    EXPECT_LE(widest, room + 0.01f) << "a frog stood beyond the field's side";
}

INSTANTIATE_TEST_SUITE_P(ShippedContent, FrogStaysOnTheField, ::testing::ValuesIn(kFrogScenes),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
