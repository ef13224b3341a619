#pragma once
// What the input system knows about devices after the events applied so far:
// held keys, connected pads with their family and held buttons, and what went
// down during the current frame. Transitions that change nothing (a key-repeat
// press, a release of something not held, a button on an unknown pad) are
// reported as such so they raise no events.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DeviceState {
  public:
    // Starts a new frame: forgets what was pressed during the previous one.
    void beginFrame();

    // Returns true if the key's held state changed.
    bool applyKey(std::string_view control, bool down);
    // Returns true if the button's held state changed; false if the pad is not
    // connected.
    bool applyPadButton(int padId, std::string_view control, bool down);

    // Records a connected pad. The caller releases any buttons of a pad with
    // the same id first.
    void addPad(int padId, std::string family);
    void removePad(int padId);

    // Family of a connected pad, or nullopt.
    std::optional<std::string> padFamily(int padId) const;
    // Held buttons of a pad (empty if it is not connected), in name order.
    std::vector<std::string> heldButtons(int padId) const;

    bool keyHeld(std::string_view control) const;
    bool keyPressedThisFrame(std::string_view control) const;
    bool padButtonHeld(int padId, std::string_view control) const;
    bool anyPadPressedThisFrame(std::string_view control) const;

    // Forgets every key, pad and frame record.
    void clear();

  private:
    struct Pad {
        std::string family;
        std::set<std::string, std::less<>> held;
    };

    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> keysPressed_;
    std::map<int, Pad> pads_;
    std::set<std::string, std::less<>> padButtonsPressed_;
};

}  // namespace engine
