/*
 * Builds the score sheet by polling the session's records and the world once per watch() call. A
 * tally opens when a started AppManager is found, is updated in place by later calls, and moves to
 * the finished list when that manager's object is gone or finish() is called. Clearing and game
 * over are only marked on the open tally; neither closes it.
 */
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
        // The walk visits every object, so the guard keeps the first match.
        if (!found && o.getComponent<AppManager>()) found = &o;
    });
    return found;
}

}  // namespace

int filledSlots(const AppManagerRecord& stage) {
    return int(stage.target0Done) + int(stage.target1Done) + int(stage.target2Done) +
           int(stage.target3Done);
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
    // Stays empty while clockAtStart is 0, since a difference from an unseen start would mean
    // nothing.
    if (clockAtStart > 0)
        std::snprintf(used, sizeof used, " time_used=%.2f", double(clockAtStart - timeLeft));
    return "AUTOPILOT scene=" + scene + " seed=" + seedText + numbers + used;
}

void StageWatch::close(engine::Session& session) {
    if (!started_) return;
    current_.score = session.record<UI_TextManagerRecord>().presentScore;
    // A cleared stage keeps the clock reading taken when its last slot filled.
    if (!current_.cleared) current_.timeLeft = session.record<StgTmeManagerRecord>().tmr;
    // This is a copy, so current() still returns the closed stage until another opens.
    done_.push_back(current_);
    started_ = false;
}

void StageWatch::watch(engine::World& world) {
    // No return follows, so a new stage can open in this same call.
    if (started_ && !manager_) {
        close(world.session());  // the stage's scene is gone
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

    const AppManagerRecord& stage = world.session().record<AppManagerRecord>();
    const float clock = world.session().record<StgTmeManagerRecord>().tmr;
    const int slots = filledSlots(stage);
    frogs_.follow(world, slots, current_, clock <= 0);
    if (stage.isPlaying) {
        sawPlaying_ = true;
        // Keeps the highest reading seen during play, so a falling clock leaves it alone.
        current_.clockAtStart = std::max(current_.clockAtStart, clock);
    }
    if (!current_.cleared && slots >= kSlotsPerStage) {
        current_.cleared = true;
        current_.timeLeft = clock;
    }
    // isPlaying is also false before play begins, hence sawPlaying_. A halt with 2 lives and 30
    // seconds left is not a loss.
    if (!current_.cleared && sawPlaying_ && !stage.isPlaying && (stage.lfeCount <= 0 || clock <= 0))
        current_.gameOver = true;
}

std::vector<StageTally> StageWatch::finish(engine::World& world) {
    watch(world);
    close(world.session());
    return done_;
}

}  // namespace lilyhop::autopilot
