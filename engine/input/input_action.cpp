/*
 * Turns raw control transitions into Pressed and Released results by keeping a list of held
 * controls. apply() searches that list first and consults the bindings only for a new press, so a
 * release depends on what was recorded rather than on the current mask or overrides. Handlers sit
 * in a separate list, which subscribers() copies for the caller to run.
 */
#include "engine/input/input_action.h"

#include <algorithm>

#include "engine/input/binding_overrides.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_action_map.h"

namespace engine {

InputAction::InputAction(InputActionMap& map, std::string name, std::string id)
    : map_(map), name_(std::move(name)), id_(std::move(id)) {}

InputActionAsset& InputAction::asset() const {
    return map_.asset();
}

void InputAction::enable() {
    if (enabled_) return;
    enabled_ = true;
    held_.clear();
}

void InputAction::disable() {
    enabled_ = false;
    held_.clear();
}

int InputAction::subscribe(ActionEvent event, ActionHandler handler) {
    const int id = nextSubscriptionId_++;
    // The shared pointer lets copies made by subscribers() keep a handler alive after it is
    // unsubscribed.
    subscriptions_.push_back({id, event, std::make_shared<ActionHandler>(std::move(handler))});
    return id;
}

void InputAction::unsubscribe(ActionEvent event, int id) {
    std::erase_if(subscriptions_,
                  [&](const Subscription& s) { return s.id == id && s.event == event; });
}

std::vector<InputAction::Subscription> InputAction::subscribers(ActionEvent event) const {
    std::vector<Subscription> result;
    for (const auto& s : subscriptions_) {
        if (s.event == event) result.push_back(s);
    }
    return result;
}

bool InputAction::subscribed(int id) const {
    return std::any_of(subscriptions_.begin(), subscriptions_.end(),
                       [id](const Subscription& s) { return s.id == id; });
}

const InputBinding* InputAction::firstLiveBinding(const RawInputEvent& event) const {
    const InputActionAsset& owner = asset();
    for (const auto& binding : bindings_) {
        // One binding must pass both tests; the first in file order wins and becomes the recorded
        // cause.
        if (effectivePath(owner.overrides(), binding).matches(event) &&
            owner.isBindingLive(binding, event.padId)) {
            return &binding;
        }
    }
    return nullptr;
}

InputAction::Transition InputAction::apply(const RawInputEvent& event, const InputBinding*& cause) {
    if (!enabled_) return Transition::None;
    auto held = std::find_if(held_.begin(), held_.end(), [&](const HeldControl& h) {
        return h.padId == event.padId && h.control == event.control;
    });
    if (event.down) {
        if (held != held_.end()) return Transition::None;
        const InputBinding* binding = firstLiveBinding(event);
        if (binding == nullptr) return Transition::None;
        held_.push_back({event.padId, event.control, binding});
        cause = binding;
        // Only the first held control counts as a press: with w down, pressing upArrow makes the
        // size 2 and yields None. Releasing w then leaves one entry, and Released comes when
        // upArrow goes up.
        return held_.size() == 1 ? Transition::Pressed : Transition::None;
    }
    if (held == held_.end()) return Transition::None;
    // Read the binding before erasing, since erase invalidates the iterator.
    cause = held->binding;
    held_.erase(held);
    return held_.empty() ? Transition::Released : Transition::None;
}

}  // namespace engine
