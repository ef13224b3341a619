/*
 * Reduces an analog stick to at most one direction and merges it with the d-pad buttons. Both
 * kinds of input follow one path: take the merged state, update the source, then report the
 * differences.
 */
#include "engine/input/stick_dpad.h"

#include <cmath>

namespace engine {
namespace {

// Ordered by the values of PadDirection, since both lookups below convert between index and
// direction.
constexpr std::array<std::string_view, 4> kControls = {"dpad/up", "dpad/down", "dpad/left",
                                                       "dpad/right"};

// How far the stick leans towards `direction` (negative when away from it).
float along(PadDirection direction, float x, float y) {
    switch (direction) {
        case PadDirection::Up:
            return y;
        case PadDirection::Down:
            return -y;
        case PadDirection::Left:
            return -x;
        case PadDirection::Right:
            return x;
    }
    return 0;
}

}  // namespace

std::string_view dpadControl(PadDirection direction) {
    return kControls[static_cast<int>(direction)];
}

std::optional<PadDirection> dpadDirectionOf(std::string_view control) {
    for (int i = 0; i < 4; ++i)
        if (kControls[i] == control) return static_cast<PadDirection>(i);
    return std::nullopt;
}

std::optional<PadDirection> StickDpad::read(float x, float y) {
    // Only the held axis counts here. With the default settings and Up held, (0.9, 0.4) stays Up
    // although x is larger; (0.9, 0.2) drops Up and goes on to press Right in the same call.
    if (held_ && along(*held_, x, y) < settings_.releaseAt) held_.reset();
    if (!held_) {
        const bool vertical = std::fabs(y) >= std::fabs(x);
        const float lean = vertical ? std::fabs(y) : std::fabs(x);
        if (lean >= settings_.pressAt) {
            held_ = vertical ? (y > 0 ? PadDirection::Up : PadDirection::Down)
                             : (x > 0 ? PadDirection::Right : PadDirection::Left);
        }
    }
    return held_;
}

std::array<bool, 4> PadDirections::merged() const {
    std::array<bool, 4> m = buttons_;
    // Button and stick are combined, so letting go of one while the other holds the same direction
    // reports no change.
    if (auto s = stick_.held()) m[static_cast<int>(*s)] = true;
    return m;
}

std::vector<PadDirections::Change> PadDirections::settle(const std::array<bool, 4>& before) {
    const std::array<bool, 4> after = merged();
    std::vector<Change> out;
    // A single pass in index order would report a move from Right to Up as Up pressed before Right
    // is released.
    for (int pass = 0; pass < 2; ++pass) {  // releases, then presses
        const bool pressing = pass == 1;
        for (int i = 0; i < 4; ++i)
            if (before[i] != after[i] && after[i] == pressing)
                out.push_back({static_cast<PadDirection>(i), pressing});
    }
    return out;
}

std::vector<PadDirections::Change> PadDirections::button(PadDirection direction, bool down) {
    // Must be taken before the button is stored, or settle() would find no difference.
    const auto before = merged();
    buttons_[static_cast<int>(direction)] = down;
    return settle(before);
}

std::vector<PadDirections::Change> PadDirections::stick(float x, float y) {
    const auto before = merged();
    stick_.read(x, y);
    return settle(before);
}

}  // namespace engine
