#pragma once
// HopModel: the autopilot's picture of the frog's own timing, the same rules
// a practised player learns by feel (T = the frog's jmpingTme):
//   - a hop moves one lane (hopLength) in a straight line over T seconds;
//   - the frog's collider is off for the first half of the hop and back on
//     at T / 2, where the landing is judged;
//   - the hop lock opens 1.5 T + 0.01 s after a forward hop and
//     2 T + 0.01 s after any other hop;
//   - the input gate drops any request within 0.2 s of the previous one;
//   - a key pressed after one frame reaches the frog in the next frame.
// Sideways hops turn the frog by 90 degrees for their whole length, so its
// collider's width and height swap while it is in the air.
#include <string_view>

namespace lilyhop::autopilot {

enum class Hop { Up, Down, Left, Right };

inline constexpr Hop kAllHops[] = {Hop::Up, Hop::Left, Hop::Right, Hop::Down};

// The key a player presses for the hop ("w", "s", "a", "d"; the arrow keys
// would also move the menu selection).
std::string_view keyFor(Hop hop);
// "up", "down", "left", "right".
std::string_view nameOf(Hop hop);

struct HopModel {
    float hopTime = 0.12f;            // T, seconds
    float hopLength = 1;              // world units per hop
    float frameTime = 1.0f / 600.0f;  // seconds per game frame
    float gateTime = 0.2f;            // the input gate, seconds
    // The retro frog: its collider is off for the whole hop and back at the
    // landing (T), its gate never closes, and it may hop again once the
    // landing has been judged, in the first physics step after T (the bot
    // waits for that step to see what the frog rides).
    bool retro = false;
    static constexpr float kRetroLandingJudged = 0.025f;

    // Seconds from the start of a hop until the lock opens again.
    float lockDelay(Hop hop) const {
        if (retro) return hopTime + kRetroLandingJudged;
        return hop == Hop::Up ? 1.5f * hopTime + 0.01f : 2 * hopTime + 0.01f;
    }
    // Seconds from the start of a hop until the collider is back on.
    float colliderBack() const { return retro ? hopTime : 0.5f * hopTime; }
    // Seconds from the start of a hop until the earliest start of the next
    // one: both the lock and the gate must have opened, and a press made in
    // one frame moves the frog in the next.
    double nextHopDelay(Hop hop) const;
    // World displacement of a hop.
    float dx(Hop hop) const;
    float dy(Hop hop) const;
};

}  // namespace lilyhop::autopilot
