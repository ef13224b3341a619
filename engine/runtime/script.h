#pragma once
// Timed input lines for headless runs, one per line:
//
//   2.5 key w               tap a keyboard key (down now, up one frame later)
//   2.5 keydown w           hold a key ...
//   3.1 keyup w             ... and let it go
//   3.0 button dpad_up      tap a button of a generic gamepad ('_' stands for '/')
//   4 gamepad ps start      tap a button of a pad of a family: ps (DualShockGamepad),
//                           xbox (XInputController), generic (Gamepad) or a family name
//   5.2 click Canvas/Retry  press the button widget at that object path
//   6 screenshot shot.png   save a picture of the frame
//   7 swipe up              a quick swipe on the playfield: up, down, left or right
//   7.5 tap Canvas/Pause    a touch and lift on that object's centre (a widget there is pressed)
//   7.6 tap 0.5 -2          ... or at a world point
//   8 stick 0 1             move the generic pad's left stick to (x, y), each -1..1,
//                           y up; it stays there until the next stick line
//   9 app background        the system moves the game to the background; also
//                           foreground, lowmemory, terminating (app_lifecycle.h)
//
// Times are seconds of unscaled run time, plain decimal numbers from 0 to
// kMaxRunSeconds ("nan", "inf" and "0x10" are refused); '#' starts a comment.
// Key names, pad controls and pad families must be ones the input layer
// knows (engine/input/control_names.h).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Longest headless run and latest script time: one day, in seconds.
inline constexpr double kMaxRunSeconds = 86400;
// Largest script file read (bytes); only regular files are read.
inline constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

// Reads `text` as a plain decimal number (digits, an optional fraction and
// exponent; no sign, hex, "inf" or "nan") from 0 to `max`. False if it is not one.
bool parseSeconds(std::string_view text, double max, double& out);

struct ScriptLine {
    double time = 0;
    enum class Kind {
        Key,
        KeyDown,
        KeyUp,
        Button,
        Click,
        Screenshot,
        Swipe,
        Tap,
        Stick,
        App
    } kind = Kind::Key;
    std::string family;   // gamepad family for Button
    std::string control;  // key or pad control name; object path; file; swipe direction; app event
    float x = 0, y = 0;   // tap world point (when no path) or stick position
    int lineNumber = 0;
};

// Parses a script; throws std::runtime_error naming the line on a bad one.
// Lines come back sorted by time (stable).
std::vector<ScriptLine> parseScript(const std::string& text, const std::string& fileLabel);

// Reads and parses a script file; throws std::runtime_error naming the file
// (and line) when it is not a regular file, is larger than kMaxScriptBytes,
// cannot be read or has a bad line.
std::vector<ScriptLine> loadScript(const std::string& file);

}  // namespace engine
