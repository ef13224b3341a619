#pragma once
// Turns touches on the playfield into hop gestures: a swipe up, down, left or
// right, or a tap. Distances are in millimetres on the glass (the caller
// converts pixels with the display's DPI), so a swipe is the same finger
// movement on every screen; times are seconds of the caller's clock.
//
// Each finger is followed on its own and yields at most one gesture:
//  - a swipe as soon as the finger has travelled swipeMinMm from where it
//    went down, within swipeMaxSeconds of going down. Its direction is the
//    larger of the two movements; a movement exactly on the diagonal counts as
//    up or down, since forward and back are the hops that matter most;
//  - a tap when the finger lifts within tapMaxSeconds, having never strayed
//    more than tapMaxMm from where it went down.
// A slow drag, a long press and a movement between the tap and swipe
// distances yield nothing, so a resting or hesitating finger never hops.
// Screen y grows downwards, as touch coordinates do: a finger moving towards
// the top of the screen is a swipe up.
#include <map>
#include <optional>

namespace engine {

enum class Gesture { SwipeUp, SwipeDown, SwipeLeft, SwipeRight, Tap };

// The gesture's name as scripts and logs write it: "swipe up", ..., "tap".
const char* gestureName(Gesture gesture);

struct GestureSettings {
    float swipeMinMm = 6.0f;       // travel that makes a swipe
    float swipeMaxSeconds = 0.5f;  // a swipe must get there this soon
    float tapMaxMm = 3.0f;         // a tap may wander this far
    float tapMaxSeconds = 0.3f;    // and must lift this soon
};

// Converts a length in screen pixels to millimetres; `dpi` at or below 0
// (unknown) is taken as 160, the usual baseline density of phone screens.
float pixelsToMm(float pixels, float dpi);

class GestureRecognizer {
  public:
    explicit GestureRecognizer(GestureSettings settings = {}) : settings_(settings) {}

    const GestureSettings& settings() const { return settings_; }

    // A finger goes down at (x, y) mm. A finger id already down starts over.
    void down(long long finger, float xMm, float yMm, double seconds);
    // The finger moved; returns a swipe the first time one is made.
    std::optional<Gesture> move(long long finger, float xMm, float yMm, double seconds);
    // The finger lifts; returns a swipe not yet reported or a tap.
    std::optional<Gesture> up(long long finger, float xMm, float yMm, double seconds);
    // Forgets a finger without a gesture (the touch was cancelled).
    void cancel(long long finger) { fingers_.erase(finger); }
    // Forgets every finger.
    void clear() { fingers_.clear(); }

    // The swipe (if any) for a movement of (dx, dy) mm after `seconds`.
    std::optional<Gesture> swipeFor(float dxMm, float dyMm, double seconds) const;

  private:
    struct Finger {
        float x0, y0;
        double t0;
        float farthestMm = 0;
        bool done = false;  // its gesture has been reported
    };
    GestureSettings settings_;
    std::map<long long, Finger> fingers_;
};

}  // namespace engine
