#include "engine/runtime/replay_recorder.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/input/input_system.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/app_state.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/services/best_run_hook.h"

namespace engine {
namespace {
// The event lines of the frames up to `frame`. Lines are in frame order; only
// the last few (notes for the frame to come) can be later than a run's last
// frame.
std::string_view linesUpTo(std::string_view lines, std::uint64_t frame) {
    std::size_t end = lines.size();  // each line ends in '\n'
    while (end > 0) {
        const std::size_t before = end >= 2 ? lines.rfind('\n', end - 2) : std::string::npos;
        const std::size_t begin = before == std::string::npos ? 0 : before + 1;
        std::uint64_t lineFrame = 0;
        std::from_chars(lines.data() + begin, lines.data() + end, lineFrame);
        if (lineFrame <= frame) break;
        end = begin;
    }
    return lines.substr(0, end);
}
}  // namespace

ReplayRecorder* ReplayRecorder::active(Session& session) {
    return session.app().recorder;
}

ReplayRecorder::ReplayRecorder(World& world, RecorderSetup setup)
    : world_(world), setup_(std::move(setup)), wrapped_(world.sceneLoader()) {
    session_.build = buildVersion();
    session_.seed = setup_.seed;
    session_.prefs = world_.session().preferences().all();
    sessionPrefs_ = &world_.session().preferences();
    world_.input().setFeedObserver([this](const InputFeed& feed) {
        ReplayEvent e;
        e.frame = world_.frameCount();  // applied inside the frame's input step
        e.input = feed;
        keep(e);
    });
    if (wrapped_)
        world_.setSceneLoader([this](World& w, const std::string& name) {
            beforeLoad(name);
            wrapped_(w, name);  // a scene that fails to load throws before anything changes
            afterLoad(name);
        });
    setAppEventGate(world_.session(), [this](AppEvent event) {
        ReplayEvent e = betweenFrames(ReplayEvent::Kind::App);
        e.app = event;
        keep(e);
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
    previous_ = world_.session().app().recorder;
    world_.session().app().recorder = this;
}

ReplayRecorder::~ReplayRecorder() {
    world_.input().setFeedObserver({});
    setAppEventGate(world_.session(), {});
    world_.setSceneLoader(wrapped_);
    world_.session().app().recorder = previous_;
}

// An event from outside the frame belongs to the frame that comes next.
ReplayEvent ReplayRecorder::betweenFrames(ReplayEvent::Kind kind) const {
    ReplayEvent e;
    e.frame = nextFrame();
    e.kind = kind;
    return e;
}

// Events are kept as their lines of the file, packed (about a byte each), and
// only while the session fits in a replay: past the reader's limits no run
// could be played back, so nothing more is kept and memory stays flat.
void ReplayRecorder::keep(const ReplayEvent& e) {
    if (full_) return;
    if (e.frame > kMaxReplayFrames || eventLines_.size() >= kMaxReplayBytes) {
        full_ = true;
        fullFrame_ = e.frame;
        logEngine("this session is longer than a replay can hold (six hours or " +
                  std::to_string(kMaxReplayBytes) + " bytes of input) at frame " +
                  std::to_string(e.frame) +
                  ": runs that end later are not kept as best runs, and a recording ends with "
                  "the last run that fits");
        return;
    }
    eventLines_.append(formatReplayEvent(e));
}

void ReplayRecorder::noteClick(const std::string& path) {
    ReplayEvent e = betweenFrames(ReplayEvent::Kind::Click);
    e.path = path;
    keep(e);
}
void ReplayRecorder::notePoint(Vec2 p) {
    ReplayEvent e = betweenFrames(ReplayEvent::Kind::Point);
    e.point = p;
    keep(e);
}
void ReplayRecorder::noteGesture(Gesture g) {
    ReplayEvent e = betweenFrames(ReplayEvent::Kind::Gesture);
    e.gesture = g;
    keep(e);
}

Replay ReplayRecorder::session() const {
    std::string text = formatReplayWithEvents(session_, eventLines_.text());
    Replay r = parseReplay(text, "session");
    return r;
}

void ReplayRecorder::beforeLoad(const std::string& scene) {
    // A load that throws skips afterLoad(), leaving a captured state behind while the run stays
    // open; drop it before deciding afresh.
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
            run_ = OpenRun{mode, nextFrame(), world_.session().preferences().getInt(mode->bestKey),
                           &world_.session().preferences() == sessionPrefs_};
    }
}

void ReplayRecorder::closeRun(std::uint64_t endFrame, const ReplayFinalState& state) {
    OpenRun run = *run_;
    run_.reset();
    const bool fits = !full_ || endFrame < fullFrame_;
    if (recordStore_ && fits) runEnds_.push_back({endFrame, run.mode->name, state});
    if (!run.players) return;
    if (world_.session().preferences().getInt(run.mode->bestKey) <= run.bestAtStart) return;
    Replay best = session_;
    best.mode = run.mode->name;
    best.runStart = run.start;
    best.endFrame = endFrame;
    best.final = state;
    const std::string text = formatReplayWithEvents(best, linesUpTo(eventLines_.text(), endFrame));
    // Only what the player can watch is kept: the reader's own limits.
    std::string tooLong = replayLimitProblem(best, text);
    if (!fits && tooLong.empty()) tooLong = "longer than the input a replay can hold";
    if (!tooLong.empty()) {
        logEngine("best " + best.mode + " run not kept: the session up to its end is " + tooLong +
                  ", more than a replay can hold");
        return;
    }
    if (auto file = bestFiles_.find(best.mode); file != bestFiles_.end()) {
        // A path that holds no file of ours keeps the best run in memory (logged once).
        if (!file->second.inMemoryOnly()) {
            std::string error = file->second.write(text);
            if (error.empty()) {
                bestRuns_.erase(best.mode);  // the file holds it; no second copy is kept
                notifyBestRun(world_.session(), best.mode, text);
                return;
            }
            errors_ += error;
        }
    }
    bestRuns_[best.mode] = text;
    notifyBestRun(world_.session(), best.mode, text);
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
        const std::string lines = eventLines_.text();
        std::string text = formatReplayWithEvents(session_, lines);
        std::string tooLong = replayLimitProblem(session_, text);
        if (full_ && tooLong.empty()) tooLong = "longer than the input a replay can hold";
        if (!tooLong.empty()) {
            // Cut at the latest run end that fits, so the file plays back.
            std::string cut;
            for (auto end = runEnds_.rbegin(); end != runEnds_.rend() && cut.empty(); ++end) {
                Replay part = session_;
                part.mode = end->mode;
                part.endFrame = end->frame;
                part.final = end->state;
                std::string partText = formatReplayWithEvents(part, linesUpTo(lines, end->frame));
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

void recordClick(Session& session, const std::string& path) {
    if (auto* r = ReplayRecorder::active(session)) r->noteClick(path);
}

void recordPointerPress(Session& session, Vec2 worldPoint) {
    if (auto* r = ReplayRecorder::active(session)) r->notePoint(worldPoint);
}

void recordGesture(Session& session, Gesture gesture) {
    if (auto* r = ReplayRecorder::active(session)) r->noteGesture(gesture);
}

}  // namespace engine
