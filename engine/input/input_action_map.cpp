/*
 * Fills a map with actions and bindings and passes enable and disable on to the actions. Each
 * action is owned by one list and mirrored as a raw pointer in a second, which the lookup and the
 * loops walk.
 */
#include "engine/input/input_action_map.h"

#include <algorithm>

namespace engine {

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : asset_(asset), name_(std::move(name)), id_(std::move(id)) {}

InputActionMap::~InputActionMap() = default;

InputAction* InputActionMap::findAction(std::string_view name) const {
    for (InputAction* action : actionView_) {
        if (action->name() == name) return action;
    }
    return nullptr;
}

void InputActionMap::enable() {
    for (InputAction* action : actionView_) action->enable();
}

void InputActionMap::disable() {
    for (InputAction* action : actionView_) action->disable();
}

bool InputActionMap::enabled() const {
    // A map with no actions reports false.
    return std::any_of(actionView_.begin(), actionView_.end(),
                       [](const InputAction* a) { return a->enabled(); });
}

InputAction& InputActionMap::addAction(std::string name, std::string id) {
    actions_.push_back(
        std::unique_ptr<InputAction>(new InputAction(*this, std::move(name), std::move(id))));
    // The pointer targets the heap object, not the vector slot, so it survives regrowth of
    // actions_.
    actionView_.push_back(actions_.back().get());
    return *actions_.back();
}

void InputActionMap::addBinding(InputAction& action, InputBinding binding) {
    action.bindings_.push_back(std::move(binding));
}

}  // namespace engine
