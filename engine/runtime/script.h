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
//
// Times are seconds of unscaled run time; '#' starts a comment.
#include <string>
#include <vector>

namespace engine {

struct ScriptLine {
    double time = 0;
    enum class Kind { Key, KeyDown, KeyUp, Button, Click, Screenshot } kind = Kind::Key;
    std::string family;  // gamepad family for Button
    std::string control; // key or pad control name; object path; file
    int lineNumber = 0;
};

// Parses a script; throws std::runtime_error naming the line on a bad one.
// Lines come back sorted by time (stable).
std::vector<ScriptLine> parseScript(const std::string& text, const std::string& fileLabel);

}  // namespace engine
