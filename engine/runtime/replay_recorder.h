#pragma once
// Records a session as a replay while it is played, and keeps the best run of
// each mode. It only watches: input transitions as the input system applies
// them (with the frame on which they arrive), button presses by path and by
// pointer, and scene loads, which start and end runs. Nothing it does changes
// what the game does.
//
// A run of a mode (replay_modes.h) ends when a scene outside the mode loads,
// when a scene that starts a run loads, or when the session ends. If the run
// raised the mode's best-score key, it becomes that mode's best run: the
// replay of the session up to the run's last frame, with the run's final
// state, written durably to "best-<mode>.replay" in the best-run folder
// (replacing the older best), or kept in memory when there is no folder.
// A run that begins while another preference table than the session's own is
// active is not the player's (the attract demonstration plays on an in-memory
// copy): it is recorded with the session but never kept as a best run.
// The best-run files and the record file are PlayerFiles (player_file.h): a
// link is written through, stale temporary files beside them are swept when
// the recorder is made, and anything but a regular file is left alone (the
// best run then stays in memory, with one log line).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/gesture_recognizer.h"
#include "engine/prefs/player_file.h"
#include "engine/runtime/packed_event_lines.h"
#include "engine/runtime/replay_file.h"
#include "engine/runtime/replay_modes.h"

namespace engine {

struct RecorderSetup {
    std::uint64_t seed = 0;  // what the session was seeded with
    std::vector<ReplayMode> modes;
    std::optional<std::filesystem::path> bestRunFolder;  // none: best runs stay in memory
    std::string recordFile;  // when set, the whole session is written here at the end
};

class ReplayRecorder {
  public:
    // Attach after the world has its scene loader and before the first scene
    // loads; the first scene loaded is the session's start scene.
    ReplayRecorder(World& world, RecorderSetup setup);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Presses made from outside the frame (a script's click, a mouse or touch
    // press), noted for the frame that comes next.
    void noteClick(const std::string& path);
    void notePoint(Vec2 worldPoint);
    void noteGesture(Gesture gesture);

    // Ends the session: closes the open run (keeping it if it is a new best)
    // and writes the record file; a session beyond the replay limits
    // (replay_file.h) is written up to the last run end that fits, with a
    // log line saying so. Returns an error message, empty when all
    // went well. Later calls do nothing.
    std::string finish();

    // The session so far, read back from the lines kept (its end and final
    // state are filled by finish()).
    Replay session() const;
    // Best runs kept in memory during this session (those with no file to
    // go to), by mode, in their text form.
    const std::map<std::string, std::string>& bestRuns() const { return bestRuns_; }
    // The bytes the kept input holds now (it is kept packed).
    std::size_t heldInputBytes() const { return eventLines_.heldBytes(); }

    // The recorder attached to a world of `session` now, or nullptr.
    static ReplayRecorder* active(Session& session);

  private:
    struct OpenRun {
        const ReplayMode* mode;
        std::uint64_t start;
        int bestAtStart;
        bool players;  // begun on the session's own preference table
    };
    void beforeLoad(const std::string& scene);
    void afterLoad(const std::string& scene);
    void closeRun(std::uint64_t endFrame, const ReplayFinalState& state);
    ReplayEvent betweenFrames(ReplayEvent::Kind kind) const;
    void keep(const ReplayEvent& event);
    std::uint64_t nextFrame() const { return world_.frameCount() + 1; }

    World& world_;
    RecorderSetup setup_;
    World::SceneLoader wrapped_;
    Replay session_;               // the header and, after finish(), the end (no events)
    PackedEventLines eventLines_;  // the events as file lines, in frame order
    bool full_ = false;            // past the replay limits: nothing more is kept
    std::uint64_t fullFrame_ = 0;
    std::optional<OpenRun> run_;
    std::optional<ReplayFinalState> endingState_;  // taken just before a load that ends the run
    // The ends of runs, where a recording too long to be read back is cut.
    struct RunEnd {
        std::uint64_t frame;
        std::string mode;
        ReplayFinalState state;
    };
    std::vector<RunEnd> runEnds_;
    std::map<std::string, std::string> bestRuns_;
    std::map<std::string, PlayerFile> bestFiles_;  // by mode, with a best-run folder
    std::optional<PlayerFile> recordStore_;        // with a record file
    std::string errors_;
    bool finished_ = false;
    ReplayRecorder* previous_ = nullptr;
    const void* sessionPrefs_ = nullptr;  // the preference table the session began with
};

// Notes a press with the session's recorder, if any (for runners).
void recordClick(Session& session, const std::string& path);
void recordPointerPress(Session& session, Vec2 worldPoint);
void recordGesture(Session& session, Gesture gesture);

}  // namespace engine
