/*
 * Plays a recorded session back into a world and compares the state it ends in with the recorded
 * one. beforeFrame is to be called ahead of each world frame and hands over the events due in it.
 * Once the frames are played, reproduces compares frame count and final state. While the player
 * lives, it stands between the world and its scene loader.
 */
#include "engine/runtime/replay_player.h"

#include <stdexcept>

#include "engine/components/ui_selection.h"
#include "engine/input/gesture_hub.h"
#include "engine/input/input_system.h"
#include "engine/prefs/durable_file.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/press_object.h"
#include "engine/runtime/replay_hooks.h"

namespace engine {

ReplayPlayer::ReplayPlayer(World& world, const Replay& replay)
    : world_(world), replay_(replay), wrapped_(world.sceneLoader()) {
    // A scene load requested on the last frame would replace the world's contents, so the final
    // state is captured before the load is passed on.
    world_.setSceneLoader([this](World& w, const std::string& name) {
        if (w.frameCount() == replay_.endFrame && !final_)
            final_ = captureFinalState(w, replay_.mode);
        wrapped_(w, name);
    });
}

ReplayPlayer::~ReplayPlayer() {
    // The installed loader refers to this object, so the former one must be put back before the
    // player goes away.
    world_.setSceneLoader(wrapped_);
}

bool ReplayPlayer::beforeFrame() {
    if (done()) return false;
    // frameCount still gives the last frame played: at 1200, the events of frame 1201 are
    // delivered now.
    const std::uint64_t frame = world_.frameCount() + 1;
    while (next_ < replay_.events.size() && replay_.events[next_].frame <= frame) {
        const ReplayEvent& e = replay_.events[next_++];
        switch (e.kind) {
            case ReplayEvent::Kind::Input:
                world_.input().feed(e.input);
                break;
            case ReplayEvent::Kind::Click:
                pressObjectAt(world_, e.path);
                break;
            case ReplayEvent::Kind::Point:
                UiSelection::pointerPress(world_, e.point);
                break;
            case ReplayEvent::Kind::Gesture:
                world_.gestures().raise(e.gesture);
                break;
            case ReplayEvent::Kind::App:
                deliverAppEvent(world_.session(), e.app);
                break;
        }
    }
    return true;
}

ReplayFinalState ReplayPlayer::finalState() {
    // Captured once and then kept, so a state taken before a scene load is not overwritten by a
    // later call.
    if (!final_) final_ = captureFinalState(world_, replay_.mode);
    return *final_;
}

bool ReplayPlayer::reproduces(std::string& mismatch) {
    ReplayFinalState got = finalState();
    // Positions are compared exactly, without tolerance, which works because nine significant
    // digits carry a float through the text unchanged.
    if (world_.frameCount() == replay_.endFrame && got == replay_.final) return true;
    mismatch = "recorded " + describeFinalState(replay_.final) + " on frame " +
               std::to_string(replay_.endFrame) + "; played back " + describeFinalState(got) +
               " on frame " + std::to_string(world_.frameCount());
    return false;
}

Replay readReplayFile(const std::string& file) {
    SmallFileRead read = readSmallFile(file, kMaxReplayBytes);
    if (read.status == SmallFileRead::Status::Missing)
        throw std::runtime_error(file + ": no such replay");
    if (read.status != SmallFileRead::Status::Ok) throw std::runtime_error(read.error);
    return parseReplay(read.contents, file);
}

void fillPreferences(Preferences& prefs, const Replay& replay) {
    for (const auto& [key, value] : replay.prefs) prefs.setInt(key, value);
}

}  // namespace engine
