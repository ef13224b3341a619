#include "game/autopilot/hop_model.h"

#include <algorithm>

namespace lilyhop::autopilot {

// The arrow keys: the player may rebind the letter keys, never these.
std::string_view keyFor(Hop hop) {
    switch (hop) {
        case Hop::Up:
            return "upArrow";
        case Hop::Down:
            return "downArrow";
        case Hop::Left:
            return "leftArrow";
        case Hop::Right:
            return "rightArrow";
    }
    return "upArrow";
}

std::string_view nameOf(Hop hop) {
    switch (hop) {
        case Hop::Up:
            return "up";
        case Hop::Down:
            return "down";
        case Hop::Left:
            return "left";
        case Hop::Right:
            return "right";
    }
    return "up";
}

double HopModel::nextHopDelay(Hop hop) const {
    // The lock opens in a delayed call after the frog's own step, so the
    // frog sees it one frame later; the gate is judged when the press
    // arrives. Half a frame more keeps float rounding on the safe side.
    double lock = double(lockDelay(hop)) + 1.5 * frameTime;
    double gate = double(gateTime) + 1.5 * frameTime;
    return std::max(lock, gate);
}

float HopModel::dx(Hop hop) const {
    return hop == Hop::Left ? -hopLength : hop == Hop::Right ? hopLength : 0;
}

float HopModel::dy(Hop hop) const {
    return hop == Hop::Up ? hopLength : hop == Hop::Down ? -hopLength : 0;
}

}  // namespace lilyhop::autopilot
