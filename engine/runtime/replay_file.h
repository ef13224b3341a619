#pragma once
// A replay: everything needed to play a recorded session again exactly, and
// the state it ended in so that playing it again checks itself.
//
// A session is deterministic given its start scene, the seed of the random
// draws, the stored preferences it started with and its inputs, each with the
// game frame on which it arrived. The text form (docs/data-formats.md):
//
//   lilyhop-replay 1
//   build 0.1.0
//   mode arcade
//   scene Arcade_Stage1
//   seed 3
//   pref "TopScore" 120
//   run 1
//   1201 down w
//   1202 up w
//   2400 click "Canvas/PauseDialog/Resume"
//   2600 point 1.25 -3.5
//   2700 gesture swipe up
//   2800 app focuslost
//   end 18000
//   final score 420
//   final lives 3
//   final stage Arcade_Stage2
//   final frog 0.5 -6
//   check 1a2b3c4d
//
// `check` is the CRC-32 of every byte before that line, so a changed line is
// caught before anything plays.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/gesture_recognizer.h"
#include "engine/input/input_feed.h"
#include "engine/runtime/app_events.h"

namespace engine {

inline constexpr int kReplayFormatVersion = 1;
// The longest replay read: six hours at 600 frames a second, so a damaged
// end line cannot keep a player (or a check) busy for ever.
inline constexpr std::uint64_t kMaxReplayFrames = 6ull * 3600 * 600;
// The largest replay file read (bytes). The recorder keeps to both limits:
// a best run beyond them is not kept, a recording is cut at a run's end.
inline constexpr std::size_t kMaxReplayBytes = 4 * 1024 * 1024;

// What a run ended with; the game fills it (replay_hooks.h).
struct ReplayFinalState {
    int score = 0;
    int lives = 0;
    std::string stage;         // one word, e.g. the scene or the stage number
    std::optional<Vec2> frog;  // none when no frog is in play
    friend bool operator==(const ReplayFinalState&, const ReplayFinalState&) = default;
};

// "score 420, lives 3, stage Arcade_Stage2, frog (0.5, -6)".
std::string describeFinalState(const ReplayFinalState& state);

struct ReplayEvent {
    // The frame it belongs to: inputs are applied at the start of that frame;
    // clicks and pointer presses happen just before it.
    std::uint64_t frame = 0;
    enum class Kind { Input, Click, Point, Gesture, App } kind = Kind::Input;
    InputFeed input;                     // Input
    std::string path;                    // Click: the pressed object's path
    Vec2 point;                          // Point: the pressed world point
    Gesture gesture = Gesture::Tap;      // Gesture: a touch gesture on the playfield
    AppEvent app = AppEvent::FocusLost;  // App: the window lost or regained focus
    friend bool operator==(const ReplayEvent&, const ReplayEvent&) = default;
};

struct Replay {
    int version = kReplayFormatVersion;
    std::string build;  // the version of the build that recorded it
    std::string
        mode;  // the mode of the run it keeps (of a whole session: the one it ended in, or "")
    std::string scene;  // the scene the session started in
    std::uint64_t seed = 0;
    std::map<std::string, int> prefs;  // stored preferences when the session started
    std::uint64_t runStart = 1;        // first frame of the run (earlier frames lead up to it)
    std::vector<ReplayEvent> events;   // in frame order
    std::uint64_t endFrame = 0;        // last frame played
    ReplayFinalState final;
};

std::string formatReplay(const Replay& replay);

// One event line of the text form, with its newline ("1201 down w\n").
std::string formatReplayEvent(const ReplayEvent& event);
// The whole text of `replay` with `eventLines` (formatReplayEvent lines, in
// frame order) in place of replay.events: how the recorder, which keeps its
// events as text, writes.
std::string formatReplayWithEvents(const Replay& replay, std::string_view eventLines);

// Why the text form `text` of `replay` would be refused by the reader for its
// length (frames or bytes), or an empty string when it is within the limits.
std::string replayLimitProblem(const Replay& replay, const std::string& text);

// Appends the check line to the lines before it (how formatReplay ends).
std::string sealReplay(std::string body);

// Parses the text form. Throws std::runtime_error naming `label`, the line
// and what is wrong; a failed check says the file was changed.
Replay parseReplay(const std::string& text, const std::string& label);

}  // namespace engine
