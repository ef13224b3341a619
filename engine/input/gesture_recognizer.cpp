/*
 * Turns finger positions in millimetres and times in seconds into swipes and taps, with each
 * finger tracked by its id. down records the start, move measures from that start and reports at
 * most one swipe, and up runs a last move, forgets the finger and then decides whether it was a
 * tap.
 */
#include "engine/input/gesture_recognizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

const char* gestureName(Gesture gesture) {
    switch (gesture) {
        case Gesture::SwipeUp:
            return "swipe up";
        case Gesture::SwipeDown:
            return "swipe down";
        case Gesture::SwipeLeft:
            return "swipe left";
        case Gesture::SwipeRight:
            return "swipe right";
        case Gesture::Tap:
            return "tap";
    }
    return "?";
}

float pixelsToMm(float pixels, float dpi) {
    // Zero, negative and NaN all fall back to 160, where 160 pixels give 25.4 mm.
    if (!(dpi > 0)) dpi = 160.0f;
    return pixels * 25.4f / dpi;
}

void GestureRecognizer::down(long long finger, float xMm, float yMm, double seconds) {
    fingers_[finger] = Finger{xMm, yMm, seconds};
}

std::optional<Gesture> GestureRecognizer::swipeFor(float dx, float dy, double seconds) const {
    if (seconds > settings_.swipeMaxSeconds) return std::nullopt;
    if (std::hypot(dx, dy) < settings_.swipeMinMm) return std::nullopt;
    // y grows downward, so a negative dy is up. A tie counts as vertical: dx 10 and dy 10 give
    // SwipeDown.
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? Gesture::SwipeRight : Gesture::SwipeLeft;
    return dy < 0 ? Gesture::SwipeUp : Gesture::SwipeDown;
}

std::optional<Gesture> GestureRecognizer::move(long long finger, float xMm, float yMm,
                                               double seconds) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end() || it->second.done) return std::nullopt;
    Finger& f = it->second;
    const float dx = xMm - f.x0, dy = yMm - f.y0;
    // Keeps the greatest distance, not the latest, so a finger that strays and returns to its
    // start is not taken for a tap.
    f.farthestMm = std::max(f.farthestMm, std::hypot(dx, dy));
    auto swipe = swipeFor(dx, dy, seconds - f.t0);
    if (swipe) f.done = true;
    return swipe;
}

std::optional<Gesture> GestureRecognizer::up(long long finger, float xMm, float yMm,
                                             double seconds) {
    std::optional<Gesture> result = move(finger, xMm, yMm, seconds);
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return result;
    // Copied because erasing the entry ends the life of the original, and the tap test still needs
    // it.
    const Finger f = it->second;
    fingers_.erase(it);
    // If done is set, an earlier move already reported the swipe, so lifting the finger adds no
    // tap.
    if (result || f.done) return result;
    if (f.farthestMm <= settings_.tapMaxMm && seconds - f.t0 <= settings_.tapMaxSeconds)
        return Gesture::Tap;
    return std::nullopt;
}

}  // namespace engine
