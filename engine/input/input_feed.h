#pragma once
// One device transition as it is fed to the input system (a key going down or
// up, a pad arriving or leaving, a pad button going down or up), with a short
// text form so a run's inputs can be written down and fed again exactly:
//
//   down w                      key pressed       up w           key released
//   pad+ 100 DualShockGamepad   pad connected     pad- 100       pad removed
//   pdown 100 dpad/up           pad button down   pup 100 start  pad button up
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct InputFeed {
    enum class Kind { Key, PadAdded, PadRemoved, PadButton } kind = Kind::Key;
    int padId = -1;       // pads only
    std::string family;   // PadAdded only
    std::string control;  // Key and PadButton
    bool down = false;    // Key and PadButton
    friend bool operator==(const InputFeed&, const InputFeed&) = default;
};

std::string formatInputFeed(const InputFeed& feed);

// Parses the text form; on a bad one returns nullopt and says why in `error`.
// Control names and pad families are checked (control_names.h).
std::optional<InputFeed> parseInputFeed(std::string_view text, std::string& error);

}  // namespace engine
