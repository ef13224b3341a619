/*
 * Turns the retro stage record and the timer bar into one finished tally per stage. watch() opens
 * a tally once the world holds a started manager, updates it on each call, and closes it when that
 * manager is gone. close() adds the score and moves the tally to done_; finish() runs both a last
 * time and returns the list. The bar reading is fixed at the clear, or taken in close() for a
 * stage that was not cleared.
 */
#include "game/autopilot/retro_stage_tally.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/arcade/shared_state.h"
#include "game/retro/AppManager_Retro.h"
#include "game/retro/TimerBarManager.h"

namespace lilyhop::autopilot {

namespace {

template <class T>
engine::SceneObject* findWith(engine::World& world) {
    engine::SceneObject* found = nullptr;
    world.forEachObject([&](engine::SceneObject& o) {
        if (!found && o.getComponent<T>()) found = &o;
    });
    return found;
}

}  // namespace

int retroFilledSlots(engine::Session& session) {
    auto& record = AppManager_RetroRecord::in(session);
    int n = 0;
    for (int slot = 0; slot < AppManager_RetroRecord::kSlots; ++slot)
        n += record.slotDone(slot) ? 1 : 0;
    return n;
}

float barSeconds(float value) {
    return value / TimerBarManager::kDrainPerFrame / float(AppManager_Retro::kFrameRate);
}

std::string RetroStageTally::summaryLine() const {
    char bar[32];
    std::snprintf(bar, sizeof bar, " bar_left=%.3f", double(barLeft));
    // The bar follows the numbers the stages share, before the time used.
    std::string line = stage.summaryLine();
    const std::size_t used = line.find(" time_used=");
    return used == std::string::npos ? line + bar : line.insert(used, bar);
}

float RetroStageWatch::barValue() const {
    const engine::SceneObject* o = bar_.get();
    const auto* timer = o ? o->getComponent<TimerBarManager>() : nullptr;
    const engine::Slider* slider = timer ? timer->thsSlider.get() : nullptr;
    return slider ? slider->value() : 0;
}

void RetroStageWatch::close(engine::Session& session) {
    if (!started_) return;
    current_.stage.score = session.record<UI_TextManagerRecord>().presentScore;
    if (!current_.stage.cleared) {
        current_.barLeft = barValue();
        current_.stage.timeLeft = barSeconds(current_.barLeft);
    }
    done_.push_back(current_);
    started_ = false;
}

void RetroStageWatch::watch(engine::World& world) {
    using R = AppManager_RetroRecord;
    const R& record = R::in(world.session());
    // Closing resets started_, so the same call can go on to open a tally for the next stage.
    if (started_ && !manager_) close(world.session());  // the stage's scene is gone
    if (!started_) {
        engine::SceneObject* manager = findWith<AppManager_Retro>(world);
        if (!manager || !manager->getComponent<AppManager_Retro>()->started()) return;
        manager_ = manager;
        bar_ = findWith<TimerBarManager>(world);
        current_ = RetroStageTally{};
        current_.stage.scene = world.sceneName();
        current_.stage.seed = seed_;
        frogs_.reset();
        sawPlaying_ = false;
        started_ = true;
    }
    StageTally& t = current_.stage;
    const int slots = retroFilledSlots(world.session());
    // barValue() is also 0 when there is no bar, so bar_ is tested too: a missing bar must not
    // look like one that ran out.
    frogs_.follow(world, slots, t, bar_ && barValue() <= 0);
    if (record.isPlaying) {
        sawPlaying_ = true;
        t.clockAtStart = std::max(t.clockAtStart, barSeconds(barValue()));
    }
    // Done once per stage: later calls skip it, so barLeft and timeLeft keep their values from the
    // clear even if the bar changes.
    if (!t.cleared && slots >= R::kSlots) {
        t.cleared = true;
        current_.barLeft = barValue();
        t.timeLeft = barSeconds(current_.barLeft);
    }
    // Without sawPlaying_, a record that has not begun to play and holds no lives would count as a
    // lost game.
    if (!t.cleared && sawPlaying_ && !record.isPlaying && record.lfeCount <= 0) t.gameOver = true;
}

// Call it once: with the manager still in the world, another call would open and add a second
// tally.
std::vector<RetroStageTally> RetroStageWatch::finish(engine::World& world) {
    watch(world);
    close(world.session());
    return done_;
}

}  // namespace lilyhop::autopilot
