#pragma once
// Feeds a script's timed input lines (script.h) to the input system at their
// times, through the same paths real devices use. Headless runs and window
// runs share it, so a script plays the same way in both. A key or pad-button
// line is a tap: down at its time, up before the next frame.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/stick_dpad.h"
#include "engine/runtime/script.h"
#include "engine/runtime/touch_input.h"

namespace engine {

class World;

class ScriptPlayer {
  public:
    // Saves a picture of the current frame; empty when pictures are not available.
    using Screenshot = std::function<bool(World&, const std::string& file, std::string& error)>;

    // `file` names the script in error lines.
    ScriptPlayer(std::vector<ScriptLine> lines, std::string file, Screenshot screenshot);

    // Lets go of the previous frame's taps, then applies every line due at
    // `runTime` (seconds of the run). Returns false when a line failed; the
    // error has been printed as file:line: what.
    bool beforeFrame(World& world, double runTime);

  private:
    std::vector<ScriptLine> lines_;
    std::string file_;
    Screenshot screenshot_;
    std::size_t next_ = 0;
    std::vector<std::string> tapsToRelease_;
    std::vector<std::pair<int, std::string>> padTapsToRelease_;
    std::vector<std::string> padFamilies_;
    TouchInput touch_;
    long long fingers_ = 0;
    PadDirections stickPad_;
};

}  // namespace engine
