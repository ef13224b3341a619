#pragma once
// A world's input system (World::input()). The window layer and the headless script
// runner feed key and pad transitions in; update(), called once at the start of
// each game frame, applies them in order, updates device state and raises
// raw-listener calls and action events on every registered action asset.
//
// Threading: one thread at a time: feeding, update() and every query happen
// on the thread that steps its world; nothing here locks. Two worlds' input
// systems share nothing.
//
// Control names are those of control_names.h; an unknown name passed to a feed
// or query function throws std::invalid_argument naming it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/action_event.h"
#include "engine/input/device_state.h"
#include "engine/input/input_feed.h"
#include "engine/input/raw_input_event.h"

namespace engine {

class InputAction;
class InputActionAsset;

using RawListener = std::function<void(const RawInputEvent&)>;

class InputSystem {
  public:
    InputSystem() = default;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // --- Feeding: each call queues one event for the next update(). ---

    // Key press / release. A press of a key already held (key repeat) and a
    // release of a key not held are ignored when applied.
    void keyDown(std::string_view control);
    void keyUp(std::string_view control);
    // Announces pad `padId` of `family` (e.g. "DualShockGamepad",
    // "XInputController"; empty means the generic "Gamepad"). Only
    // "<Gamepad>/..." bindings and bindings naming exactly this family listen
    // to it. Re-adding a connected id first releases its held buttons.
    void gamepadAdded(int padId, std::string family);
    // Releases the pad's held buttons (raising releases and Canceled events,
    // never presses), then forgets the pad. An unknown id is harmless.
    void gamepadRemoved(int padId);
    // Pad button transition. Ignored when applied if the pad is not connected
    // at that point in the queue, or if it changes nothing.
    void gamepadButton(int padId, std::string_view control, bool down);

    // Queues one transition given in its recorded form (input_feed.h); the
    // control name is checked as by the calls above.
    void feed(InputFeed event);

    // Called with every queued transition as update() applies it, in order
    // (what a run's recorder writes down). One observer; an empty function
    // removes it.
    using FeedObserver = std::function<void(const InputFeed&)>;
    void setFeedObserver(FeedObserver observer) { feedObserver_ = std::move(observer); }

    // Applies the queued events in feed order. Events fed while update() runs
    // (from a handler) wait for the next update().
    void update();

    // --- Queries: state after the last update(). ---

    // True if the key went down during the last update() (even if it also went
    // up again there); false again after the next update().
    bool keyPressedThisFrame(std::string_view control) const;
    bool keyHeld(std::string_view control) const;
    // True if `control` went down on any pad during the last update().
    bool anyGamepadButtonPressedThisFrame(std::string_view control) const;
    bool gamepadButtonHeld(int padId, std::string_view control) const;
    bool gamepadConnected(int padId) const { return devices_.padFamily(padId).has_value(); }

    // Forgets all devices, queued events, held and per-frame state and raw
    // listeners. Registered assets stay registered and keep their enabled
    // state, but forget what their actions held. For tests and scene tests.
    void reset();

    // --- Raw listeners (menu navigation): called for every applied key and
    // pad transition, before actions see it, in registration order. ---

    // Returns an id for removeRawListener. A listener added while events are
    // dispatched is first called on the next event.
    int addRawListener(RawListener listener);
    // Unknown ids are ignored. Safe to call from inside a listener.
    void removeRawListener(int id);

  private:
    friend class InputActionAsset;

    using Queued = InputFeed;

    // Asset registration: called by InputActionAsset's constructor/destructor.
    std::uint64_t registerAsset(InputActionAsset* asset);
    void unregisterAsset(std::uint64_t serial);
    // The asset registered under `serial`, or nullptr once it is gone.
    InputActionAsset* liveAsset(std::uint64_t serial) const;

    void apply(const Queued& event);
    void releasePad(int padId);
    void dispatch(const RawInputEvent& event);
    void dispatchToActions(const RawInputEvent& event);
    void raise(std::uint64_t serial, InputAction& action, const CallbackContext& context);
    bool sameGeneration(std::uint64_t generation) const { return generation == generation_; }

    FeedObserver feedObserver_;
    DeviceState devices_;
    std::vector<Queued> queue_;
    // Registered assets in creation order; serials only grow, so it stays sorted.
    std::vector<std::pair<std::uint64_t, InputActionAsset*>> assets_;
    std::uint64_t nextSerial_ = 1;
    std::vector<std::pair<int, std::shared_ptr<RawListener>>> rawListeners_;
    int nextRawListenerId_ = 1;
    // Bumped by reset() so an update() in progress stops applying its batch.
    std::uint64_t generation_ = 0;
};

}  // namespace engine
