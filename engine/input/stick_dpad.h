#pragma once
// An analog stick read as a d-pad: the stick holds at most one direction, and
// a pad's d-pad direction counts as held while its button or the stick holds it.
//
// StickDpad: the stick points a direction once the larger of its two axes
// reaches pressAt (inside that is the dead zone; a tie counts as up or down).
// It keeps pointing while that same axis stays at or beyond releaseAt, so a
// held push with a shaky thumb stays one press: one hop per push, no repeats.
// When the held axis falls below releaseAt the direction is let go, and in the
// same reading a push past pressAt elsewhere presses the new direction, so
// rolling the stick from up to right hops up, then right, once each.
// Axes run -1..1 with y up positive (SDL's stick y grows downwards: negate it).
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class PadDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

// "dpad/up", "dpad/down", "dpad/left", "dpad/right".
std::string_view dpadControl(PadDirection direction);
// The direction of a "dpad/..." control, or nullopt for any other control.
std::optional<PadDirection> dpadDirectionOf(std::string_view control);

struct StickSettings {
    float pressAt = 0.5f;    // axis value that presses a direction
    float releaseAt = 0.3f;  // the held axis must fall below this to let go
};

class StickDpad {
  public:
    explicit StickDpad(StickSettings settings = {}) : settings_(settings) {}

    // Takes a reading; returns the direction held afterwards.
    std::optional<PadDirection> read(float x, float y);
    std::optional<PadDirection> held() const { return held_; }
    void clear() { held_.reset(); }

  private:
    StickSettings settings_;
    std::optional<PadDirection> held_;
};

// One pad's four d-pad directions from its buttons and its left stick.
class PadDirections {
  public:
    struct Change {
        PadDirection direction;
        bool down;
    };

    explicit PadDirections(StickSettings settings = {}) : stick_(settings) {}

    // A d-pad button transition; returns the merged changes (none or one).
    std::vector<Change> button(PadDirection direction, bool down);
    // A stick reading; returns the merged changes in order (releases first).
    std::vector<Change> stick(float x, float y);

  private:
    std::vector<Change> settle(const std::array<bool, 4>& before);
    std::array<bool, 4> merged() const;

    StickDpad stick_;
    std::array<bool, 4> buttons_{};
};

}  // namespace engine
