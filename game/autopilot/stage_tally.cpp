#include "game/autopilot/stage_tally.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/arcade/AppManager.h"
#include "game/arcade/shared_state.h"

namespace lilyhop::autopilot {

namespace {

constexpr int kSlotsPerStage = 4;

engine::SceneObject* findManager(engine::World& world) {
    engine::SceneObject* found = nullptr;
    world.forEachObject([&](engine::SceneObject& o) {
        if (!found && o.getComponent<AppManager>()) found = &o;
    });
    return found;
}

}  // namespace

int filledSlots() {
    return int(AppManagerRecord::target0Done) + int(AppManagerRecord::target1Done) +
           int(AppManagerRecord::target2Done) + int(AppManagerRecord::target3Done);
}

int StageTally::invisibleDeaths() const {
    int n = 0;
    for (const Loss& loss : losses) n += loss.verdict.invisible() ? 1 : 0;
    return n;
}

std::string StageTally::summaryLine() const {
    char numbers[160];
    std::snprintf(numbers, sizeof numbers,
                  " cleared=%s slots=%d lives_lost=%d time_left=%.2f score=%d",
                  cleared ? "yes" : "no", slots, livesLost, double(timeLeft), score);
    std::string seedText = seed ? std::to_string(*seed) : "none";
    char used[32] = "";
    if (clockAtStart > 0)
        std::snprintf(used, sizeof used, " time_used=%.2f", double(clockAtStart - timeLeft));
    return "AUTOPILOT scene=" + scene + " seed=" + seedText + numbers + used;
}

void StageWatch::close() {
    if (!started_) return;
    current_.score = UI_TextManagerRecord::presentScore;
    if (!current_.cleared) current_.timeLeft = StgTmeManagerRecord::tmr;
    done_.push_back(current_);
    started_ = false;
}

void StageWatch::watch(engine::World& world) {
    if (started_ && !manager_) {
        close();  // the stage's scene is gone
    }
    if (!started_) {
        // A stage begins once its manager has started: until then the record
        // still holds the last stage's slots.
        engine::SceneObject* manager = findManager(world);
        if (!manager || !manager->getComponent<AppManager>()->started()) return;
        manager_ = manager;
        current_ = StageTally{};
        current_.scene = world.sceneName();
        current_.seed = seed_;
        frogs_.reset();
        sawPlaying_ = false;
        started_ = true;
    }

    const int slots = filledSlots();
    frogs_.follow(world, slots, current_, StgTmeManagerRecord::tmr <= 0);
    if (AppManagerRecord::isPlaying) {
        sawPlaying_ = true;
        current_.clockAtStart = std::max(current_.clockAtStart, StgTmeManagerRecord::tmr);
    }
    if (!current_.cleared && slots >= kSlotsPerStage) {
        current_.cleared = true;
        current_.timeLeft = StgTmeManagerRecord::tmr;
    }
    if (!current_.cleared && sawPlaying_ && !AppManagerRecord::isPlaying &&
        (AppManagerRecord::lfeCount <= 0 || StgTmeManagerRecord::tmr <= 0))
        current_.gameOver = true;
}

std::vector<StageTally> StageWatch::finish(engine::World& world) {
    watch(world);
    close();
    return done_;
}

}  // namespace lilyhop::autopilot
