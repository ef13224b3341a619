#pragma once
// BotHand: the bot's hand on the keyboard and its human pace, shared by the
// arcade and retro bots. A hop's key ("w", "a", "s", "d") is held for one
// frame: press() puts it down, release() (called first thing after the next
// frame) lifts it, through the world's input system as a player's key would go.
// With a seed the hand also draws the small pauses that vary the bot's play
// (pause()); the draws come from its own generator, so the game's random
// draws are left alone. Without a seed every pause is 0.
#include <optional>
#include <random>
#include <string>

#include "game/autopilot/hop_model.h"

namespace engine {
class InputSystem;
}

namespace lilyhop::autopilot {

class BotHand {
  public:
    explicit BotHand(std::optional<unsigned long long> seed)
        : varied_(seed.has_value()), random_(seed.value_or(0)) {}

    void press(engine::InputSystem& input, Hop hop);
    void release(engine::InputSystem& input);
    // A uniform draw in [0, upTo] when seeded, else 0.
    double pause(double upTo);
    // The key pressed after the last frame ("" when none).
    const std::string& held() const { return heldKey_; }

  private:
    std::string heldKey_;  // pressed in the last frame, released in this one
    bool varied_ = false;
    std::mt19937_64 random_;
};

}  // namespace lilyhop::autopilot
