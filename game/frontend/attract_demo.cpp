/*
 * Runs the self-playing demonstration as a world system. begin finds or adds the system and start
 * swaps in the demo's preferences, hooks the input and requests the stage. From then on lateUpdate
 * first checks the reasons to end and only then lets the bot act, once the stage scene has been
 * reached. What start replaces in the session is put back by finish, or by the destructor if the
 * system goes away mid-run.
 */
#include "game/frontend/attract_demo.h"

#include "engine/components/ui_selection.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/services/leaderboard_service.h"
#include "game/arcade/shared_state.h"
#include "game/autopilot/Autopilot.h"

namespace lilyhop {

// Works from the pointers saved by start because no world is passed in here. finish clears
// active_, so nothing is restored twice.
AttractDemo::~AttractDemo() {
    if (!active_) return;
    input_->removeRawListener(listener_);
    session_->setPreferences(playerPrefs_);
    engine::setSocialPlatform(*session_, playerPlatform_);
}

AttractDemo* AttractDemo::running(engine::World& world) {
    auto* demo = world.system<AttractDemo>();
    return demo && demo->active_ ? demo : nullptr;
}

void AttractDemo::begin(engine::World& world, const std::string& stage, const std::string& back,
                        const engine::TemplateRef& banner) {
    auto* demo = world.system<AttractDemo>();
    if (!demo) demo = static_cast<AttractDemo*>(world.addSystem(std::make_unique<AttractDemo>()));
    if (!demo->active_) demo->start(world, stage, back, banner);
}

void AttractDemo::start(engine::World& world, const std::string& stage, const std::string& back,
                        const engine::TemplateRef& banner) {
    active_ = true;
    stage_ = stage;
    back_ = back;
    touched_ = false;
    stageReached_ = false;
    gameOverAt_ = -1;
    startedAt_ = world.unscaledTime();
    botKey_.clear();

    session_ = &world.session();
    playerPrefs_ = &session_->preferences();
    demoPrefs_ = engine::Preferences();
    // Entries are copied one by one as integers, so the demo starts with the player's unlocks and
    // switches.
    for (const auto& [key, value] : playerPrefs_->all()) demoPrefs_.setInt(key, value);
    session_->setPreferences(&demoPrefs_);
    // The current platform must be saved before the next line withdraws it, or there would be
    // nothing to give back.
    playerPlatform_ = engine::socialPlatform(*session_);
    engine::setSocialPlatform(*session_, nullptr);  // a demonstration's game over posts nothing

    banner_ = {};
    if (engine::SceneObject* copy = engine::instantiate(world, banner, {0, 0, 0})) {
        world.keepAcrossLoads(copy);
        banner_ = copy;
    }
    // The frame count seeds the bot, so runs vary yet a headless run repeats.
    bot_ = std::make_unique<autopilot::Autopilot>(world.frameCount());
    pointerPresses_ = engine::UiSelection::pointerPressCount(world);
    input_ = &world.input();
    listener_ = world.input().addRawListener([this](const engine::RawInputEvent& e) {
        if (!e.down) return;
        // Only a keyboard press matching botKey_ counts as the bot's; a pad press ends the run
        // whatever its control.
        const bool bots = e.device == engine::DeviceKind::Keyboard && e.control == botKey_;
        if (!bots) touched_ = true;
    });
    world.requestSceneLoad(stage_);
}

bool AttractDemo::gameOverShown(const engine::World& world) {
    // Over: play stopped with no lives left, or with the clock run out.
    const AppManagerRecord& stage = world.session().record<AppManagerRecord>();
    const bool over = !stage.isPlaying && (stage.lfeCount <= 0 ||
                                           world.session().record<StgTmeManagerRecord>().tmr <= 0);
    // If play resumes or the condition lifts, the wait starts afresh. With the end first seen at
    // 40 s, this returns true from 43 s on; unscaled time keeps a pause from stretching that.
    if (!over) {
        gameOverAt_ = -1;
        return false;
    }
    if (gameOverAt_ < 0) gameOverAt_ = world.unscaledTime();
    return world.unscaledTime() - gameOverAt_ >= kAfterGameOver;
}

void AttractDemo::lateUpdate(engine::World& world, float) {
    if (!active_) return;
    if (world.sceneName() == stage_) stageReached_ = true;
    if (engine::UiSelection::pointerPressCount(world) != pointerPresses_) touched_ = true;
    const bool tooLong = world.unscaledTime() - startedAt_ >= kLongest;
    // stageReached_ is tested first so that records left from before the stage loaded cannot count
    // as a game over.
    if (touched_ || tooLong || (stageReached_ && gameOverShown(world))) {
        finish(world);
        return;
    }
    if (!stageReached_) return;
    bot_->afterFrame(world);
    // Refreshed after each bot step, since the listener compares key presses with this copy.
    botKey_ = bot_->keyPressed();
}

void AttractDemo::finish(engine::World& world) {
    active_ = false;
    world.input().removeRawListener(listener_);
    listener_ = 0;
    // Let go of a key the bot still holds, then forget the bot.
    if (!bot_->keyPressed().empty()) world.input().keyUp(bot_->keyPressed());
    bot_.reset();
    world.session().setPreferences(playerPrefs_);
    playerPrefs_ = nullptr;
    engine::setSocialPlatform(world.session(), playerPlatform_);
    playerPlatform_ = nullptr;
    if (engine::SceneObject* banner = banner_.get()) world.destroy(banner);
    world.setTimeScale(1);
    world.session().record<AppManagerRecord>().isPlaying = false;
    world.setPlaying(false);
    world.requestSceneLoad(back_);
}

}  // namespace lilyhop
