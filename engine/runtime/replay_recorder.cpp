#include "engine/runtime/replay_recorder.h"

#include "engine/base/log.h"
#include "engine/input/input_system.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/replay_hooks.h"

namespace engine {
namespace {
ReplayRecorder*& activeRecorder() {
    static ReplayRecorder* r = nullptr;
    return r;
}
}  // namespace

ReplayRecorder* ReplayRecorder::active() {
    return activeRecorder();
}

ReplayRecorder::ReplayRecorder(World& world, RecorderSetup setup)
    : world_(world), setup_(std::move(setup)), wrapped_(world.sceneLoader()) {
    session_.build = buildVersion();
    session_.seed = setup_.seed;
    session_.prefs = activePreferences().all();
    inputSystem().setFeedObserver([this](const InputFeed& feed) {
        ReplayEvent e;
        e.frame = world_.frameCount();  // applied inside the frame's input step
        e.input = feed;
        session_.events.push_back(std::move(e));
    });
    if (wrapped_)
        world_.setSceneLoader([this](World& w, const std::string& name) {
            beforeLoad(name);
            wrapped_(w, name);  // a scene that fails to load throws before anything changes
            afterLoad(name);
        });
    setAppEventGate([this](AppEvent event) {
        noteBetweenFrames(ReplayEvent::Kind::App).app = event;
        return true;
    });
    if (setup_.bestRunFolder)
        for (const ReplayMode& mode : setup_.modes)
            bestFiles_.try_emplace(mode.name, bestRunFile(*setup_.bestRunFolder, mode.name),
                                   PlayerFileWords{"best-run", "the best " + mode.name + " run",
                                                   "best runs are kept in memory for this run",
                                                   "kept the next best run"});
    if (!setup_.recordFile.empty())
        recordStore_.emplace(setup_.recordFile, PlayerFileWords{"recording", "the recording",
                                                                "the recording is not written",
                                                                "wrote the recording"});
    previous_ = activeRecorder();
    activeRecorder() = this;
}

ReplayRecorder::~ReplayRecorder() {
    inputSystem().setFeedObserver({});
    setAppEventGate({});
    world_.setSceneLoader(wrapped_);
    activeRecorder() = previous_;
}

// An event from outside the frame belongs to the frame that comes next.
ReplayEvent& ReplayRecorder::noteBetweenFrames(ReplayEvent::Kind kind) {
    ReplayEvent& e = session_.events.emplace_back();
    e.frame = nextFrame();
    e.kind = kind;
    return e;
}

void ReplayRecorder::noteClick(const std::string& path) {
    noteBetweenFrames(ReplayEvent::Kind::Click).path = path;
}
void ReplayRecorder::notePoint(Vec2 p) {
    noteBetweenFrames(ReplayEvent::Kind::Point).point = p;
}
void ReplayRecorder::noteGesture(Gesture g) {
    noteBetweenFrames(ReplayEvent::Kind::Gesture).gesture = g;
}

void ReplayRecorder::beforeLoad(const std::string& scene) {
    endingState_.reset();
    if (run_ && (!run_->mode->includes(scene) || run_->mode->startsRun(scene)))
        endingState_ = captureFinalState(world_, run_->mode->name);
}

void ReplayRecorder::afterLoad(const std::string& scene) {
    if (session_.scene.empty()) session_.scene = scene;
    if (endingState_) {
        closeRun(world_.frameCount(), *endingState_);
        endingState_.reset();
    }
    if (!run_) {
        if (const ReplayMode* mode = modeOfScene(setup_.modes, scene))
            run_ = OpenRun{mode, nextFrame(), activePreferences().getInt(mode->bestKey)};
    }
}

void ReplayRecorder::closeRun(std::uint64_t endFrame, const ReplayFinalState& state) {
    OpenRun run = *run_;
    run_.reset();
    if (recordStore_) runEnds_.push_back({endFrame, run.mode->name, state});
    if (activePreferences().getInt(run.mode->bestKey) <= run.bestAtStart) return;
    Replay best = session_;
    best.mode = run.mode->name;
    best.runStart = run.start;
    best.endFrame = endFrame;
    best.final = state;
    std::erase_if(best.events, [&](const ReplayEvent& e) { return e.frame > endFrame; });
    const std::string text = formatReplay(best);
    // Only what the player can watch is kept: the reader's own limits.
    if (std::string tooLong = replayLimitProblem(best, text); !tooLong.empty()) {
        logEngine("best " + best.mode + " run not kept: the session up to its end is " + tooLong +
                  ", more than a replay can hold");
        return;
    }
    if (auto file = bestFiles_.find(best.mode); file != bestFiles_.end()) {
        // A path that holds no file of ours keeps the best run in memory (logged once).
        if (!file->second.inMemoryOnly()) {
            std::string error = file->second.write(text);
            if (!error.empty()) errors_ += error;
        }
    }
    bestRuns_[best.mode] = std::move(best);
}

std::string ReplayRecorder::finish() {
    if (finished_) return {};
    finished_ = true;
    session_.endFrame = world_.frameCount();
    // The whole session's state is told by the mode it ends in.
    session_.mode = run_ ? run_->mode->name : "";
    session_.final = captureFinalState(world_, session_.mode);
    if (run_) closeRun(session_.endFrame, session_.final);
    if (recordStore_) {
        std::string text = formatReplay(session_);
        if (std::string tooLong = replayLimitProblem(session_, text); !tooLong.empty()) {
            // Cut at the latest run end that fits, so the file plays back.
            std::string cut;
            for (auto end = runEnds_.rbegin(); end != runEnds_.rend() && cut.empty(); ++end) {
                Replay part = session_;
                part.mode = end->mode;
                part.endFrame = end->frame;
                part.final = end->state;
                std::erase_if(part.events,
                              [&](const ReplayEvent& e) { return e.frame > end->frame; });
                std::string partText = formatReplay(part);
                if (replayLimitProblem(part, partText).empty()) {
                    cut = std::move(partText);
                    logEngine("recording " + setup_.recordFile + " is cut at frame " +
                              std::to_string(end->frame) + ", the end of a " + end->mode +
                              " run: the whole session is " + tooLong);
                }
            }
            if (cut.empty()) {
                errors_ += "recording " + setup_.recordFile + " not written: the session is " +
                           tooLong + " and no run ended within the limits";
                return errors_;
            }
            text = std::move(cut);
        }
        std::string error = recordStore_->write(text);
        if (!error.empty()) errors_ += error;
    }
    return errors_;
}

void recordClick(const std::string& path) {
    if (auto* r = ReplayRecorder::active()) r->noteClick(path);
}

void recordPointerPress(Vec2 worldPoint) {
    if (auto* r = ReplayRecorder::active()) r->notePoint(worldPoint);
}

void recordGesture(Gesture gesture) {
    if (auto* r = ReplayRecorder::active()) r->noteGesture(gesture);
}

}  // namespace engine
