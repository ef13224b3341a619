/*
 * Queues key and pad transitions, applies them to the device state in update(), and reports
 * accepted changes to raw listeners first and then to the actions of registered assets. Handlers
 * may call back into this class, so the dispatch loops work on copies and look up listeners,
 * subscriptions and assets again by id before using them. reset() raises a generation number, and
 * a loop that sees it differ from the value it began with stops.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/control_names.h"
#include "engine/input/input_action_asset.h"

namespace engine {
namespace {

// Throws instead of reporting false, so a misspelt control name surfaces at the call that used it,
// not later in update().
void checkKey(std::string_view control) {
    if (!isKeyboardControl(control)) {
        throw std::invalid_argument("input: unknown keyboard control '" + std::string(control) +
                                    "'");
    }
}

void checkPadControl(std::string_view control) {
    if (!isGamepadControl(control)) {
        throw std::invalid_argument("input: unknown gamepad control '" + std::string(control) +
                                    "'");
    }
}

// Uses the pad's own family, not the pattern a binding was written with: button start on a
// DualShockGamepad gives "<DualShockGamepad>/start".
std::string controlPathOf(const RawInputEvent& event) {
    if (event.device == DeviceKind::Keyboard) {
        return "<" + std::string(kKeyboardLayout) + ">/" + event.control;
    }
    return "<" + event.family + ">/" + event.control;
}

}  // namespace

void InputSystem::keyDown(std::string_view control) {
    checkKey(control);
    queue_.push_back({Queued::Kind::Key, -1, {}, std::string(control), true});
}

void InputSystem::keyUp(std::string_view control) {
    checkKey(control);
    queue_.push_back({Queued::Kind::Key, -1, {}, std::string(control), false});
}

void InputSystem::gamepadAdded(int padId, std::string family) {
    if (family.empty()) family = kGenericGamepadFamily;
    queue_.push_back({Queued::Kind::PadAdded, padId, std::move(family), {}, false});
}

void InputSystem::gamepadRemoved(int padId) {
    queue_.push_back({Queued::Kind::PadRemoved, padId, {}, {}, false});
}

void InputSystem::gamepadButton(int padId, std::string_view control, bool down) {
    checkPadControl(control);
    queue_.push_back({Queued::Kind::PadButton, padId, {}, std::string(control), down});
}

void InputSystem::feed(InputFeed event) {
    if (event.kind == InputFeed::Kind::Key) checkKey(event.control);
    if (event.kind == InputFeed::Kind::PadButton) checkPadControl(event.control);
    if (event.kind == InputFeed::Kind::PadAdded && event.family.empty())
        event.family = kGenericGamepadFamily;
    queue_.push_back(std::move(event));
}

// Handles the events queued up to now in order of arrival. Ones queued by a handler during the
// loop go into the emptied queue_ and wait for the next update.
void InputSystem::update() {
    devices_.beginFrame();
    std::vector<Queued> batch = std::move(queue_);
    queue_.clear();
    const std::uint64_t generation = generation_;
    for (const Queued& event : batch) {
        if (!sameGeneration(generation)) return;
        if (feedObserver_) feedObserver_(event);
        apply(event);
    }
}

void InputSystem::apply(const Queued& event) {
    switch (event.kind) {
        case Queued::Kind::Key:
            if (devices_.applyKey(event.control, event.down)) {
                dispatch({DeviceKind::Keyboard, -1, {}, event.control, event.down});
            }
            break;
        case Queued::Kind::PadAdded:
            // Releases the buttons of a pad already known under this id before it is added again,
            // so that actions held through it get their release.
            releasePad(event.padId);
            devices_.addPad(event.padId, event.family);
            break;
        case Queued::Kind::PadRemoved:
            // Must come before removePad, because releasePad needs the pad's family and its held
            // buttons.
            releasePad(event.padId);
            devices_.removePad(event.padId);
            break;
        case Queued::Kind::PadButton: {
            // A button from an unknown pad is dropped: without a family no control path can be
            // built.
            const auto family = devices_.padFamily(event.padId);
            if (family && devices_.applyPadButton(event.padId, event.control, event.down)) {
                dispatch({DeviceKind::Gamepad, event.padId, *family, event.control, event.down});
            }
            break;
        }
    }
}

void InputSystem::releasePad(int padId) {
    const auto family = devices_.padFamily(padId);
    if (!family) return;
    const std::uint64_t generation = generation_;
    for (const std::string& control : devices_.heldButtons(padId)) {
        if (!sameGeneration(generation)) return;
        if (devices_.applyPadButton(padId, control, false)) {
            dispatch({DeviceKind::Gamepad, padId, *family, control, false});
        }
    }
}

void InputSystem::dispatch(const RawInputEvent& event) {
    const std::uint64_t generation = generation_;
    // The copy keeps the iteration valid when a listener adds or removes listeners, and its
    // shared_ptr keeps a listener alive while it removes itself. One added during the loop first
    // hears the next event; one removed is skipped by the `present` test.
    const auto listeners = rawListeners_;
    for (const auto& [id, listener] : listeners) {
        if (!sameGeneration(generation)) return;
        const bool present = std::any_of(rawListeners_.begin(), rawListeners_.end(),
                                         [id = id](const auto& l) { return l.first == id; });
        if (present) (*listener)(event);
    }
    if (sameGeneration(generation)) dispatchToActions(event);
}

void InputSystem::dispatchToActions(const RawInputEvent& event) {
    const std::uint64_t generation = generation_;
    const auto assets = assets_;
    // Only the serial is used from the copy, since the pointer beside it may dangle once a handler
    // has destroyed the asset.
    for (const auto& [serial, unused] : assets) {
        InputActionAsset* asset = liveAsset(serial);
        if (asset == nullptr) continue;
        // The action list of an asset never changes after loading, and its
        // pointers are valid for as long as the asset is registered.
        const std::vector<InputAction*> actions = asset->actions();
        for (InputAction* action : actions) {
            if (!sameGeneration(generation) || liveAsset(serial) == nullptr) break;
            const InputBinding* cause = nullptr;
            const auto transition = action->apply(event, cause);
            if (transition == InputAction::Transition::None) continue;
            CallbackContext context{action, ActionEvent::Canceled, controlPathOf(event),
                                    event.padId, cause};
            // A press raises Started and then Performed; a release raises just Canceled, the value
            // the context was created with.
            if (transition == InputAction::Transition::Pressed) {
                context.event = ActionEvent::Started;
                raise(serial, *action, context);
                context.event = ActionEvent::Performed;
            }
            raise(serial, *action, context);
        }
    }
}

void InputSystem::raise(std::uint64_t serial, InputAction& action, const CallbackContext& context) {
    const std::uint64_t generation = generation_;
    // `action` may be destroyed by any handler (with its asset), so every use
    // after a call first checks that the asset is still registered.
    auto stillLive = [&] {
        // The order matters: action.enabled() may be evaluated only after liveAsset has shown that
        // the action still exists. An action disabled by one handler is also not reported to the
        // rest.
        return sameGeneration(generation) && liveAsset(serial) != nullptr && action.enabled();
    };
    if (!stillLive()) return;
    const auto recipients = action.subscribers(context.event);
    for (const auto& subscription : recipients) {
        if (!stillLive()) return;
        if (action.subscribed(subscription.id)) (*subscription.handler)(context);
    }
}

// Serials only grow and new entries go at the end, so assets_ stays sorted, which the binary
// search in liveAsset needs.
std::uint64_t InputSystem::registerAsset(InputActionAsset* asset) {
    assets_.emplace_back(nextSerial_, asset);
    return nextSerial_++;
}

void InputSystem::unregisterAsset(std::uint64_t serial) {
    std::erase_if(assets_, [serial](const auto& entry) { return entry.first == serial; });
}

InputActionAsset* InputSystem::liveAsset(std::uint64_t serial) const {
    // Finds the first entry not below `serial`; with serials 3, 5 and 9, asking for 6 lands on 9,
    // which differs, so the result is nullptr.
    const auto it =
        std::lower_bound(assets_.begin(), assets_.end(), serial,
                         [](const auto& entry, std::uint64_t s) { return entry.first < s; });
    return (it != assets_.end() && it->first == serial) ? it->second : nullptr;
}

bool InputSystem::keyPressedThisFrame(std::string_view control) const {
    checkKey(control);
    return devices_.keyPressedThisFrame(control);
}

bool InputSystem::keyHeld(std::string_view control) const {
    checkKey(control);
    return devices_.keyHeld(control);
}

bool InputSystem::anyGamepadButtonPressedThisFrame(std::string_view control) const {
    checkPadControl(control);
    return devices_.anyPadPressedThisFrame(control);
}

bool InputSystem::gamepadButtonHeld(int padId, std::string_view control) const {
    checkPadControl(control);
    return devices_.padButtonHeld(padId, control);
}

// Drops device state, queued events and raw listeners, but keeps assets registered. Held actions
// are cleared through forgetHeld, with nothing dispatched from here. The new generation makes an
// update() in progress abandon the rest of its batch.
void InputSystem::reset() {
    ++generation_;
    devices_.clear();
    queue_.clear();
    rawListeners_.clear();
    for (const auto& [serial, asset] : assets_) {
        for (InputAction* action : asset->actions()) action->forgetHeld();
    }
}

int InputSystem::addRawListener(RawListener listener) {
    rawListeners_.emplace_back(nextRawListenerId_,
                               std::make_shared<RawListener>(std::move(listener)));
    return nextRawListenerId_++;
}

void InputSystem::removeRawListener(int id) {
    std::erase_if(rawListeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
