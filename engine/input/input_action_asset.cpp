/*
 * Owns the action maps and answers lookups over them, and decides which bindings may count for a
 * press. The constructor registers the asset with the input system and keeps the returned serial,
 * which the destructor hands back to unregister. Enabling and disabling are passed on to each map.
 */
#include "engine/input/input_action_asset.h"

#include <algorithm>

#include "engine/input/input_system.h"

namespace engine {

InputActionAsset::InputActionAsset(InputSystem& input, std::string name)
    : name_(std::move(name)), input_(&input) {
    serial_ = input.registerAsset(this);
}

InputActionAsset::~InputActionAsset() {
    input_->unregisterAsset(serial_);
}

InputActionMap& InputActionAsset::addMap(std::string name, std::string id) {
    maps_.push_back(
        std::unique_ptr<InputActionMap>(new InputActionMap(*this, std::move(name), std::move(id))));
    // The view holds plain pointers to maps owned by maps_. They survive growth of that vector,
    // because reallocation moves the owning pointers and not the maps.
    mapView_.push_back(maps_.back().get());
    return *maps_.back();
}

InputActionMap* InputActionAsset::findActionMap(std::string_view name) const {
    for (InputActionMap* map : mapView_) {
        if (map->name() == name) return map;
    }
    return nullptr;
}

InputAction* InputActionAsset::findAction(std::string_view name) const {
    // The split is at the first slash: "FrogControl/Jump_Forward" splits at index 11. If the named
    // map is absent the result is nullptr, with no search of the other maps.
    const auto slash = name.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* map = findActionMap(name.substr(0, slash));
        return map ? map->findAction(name.substr(slash + 1)) : nullptr;
    }
    for (InputActionMap* map : mapView_) {
        if (InputAction* action = map->findAction(name)) return action;
    }
    return nullptr;
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> result;
    for (InputActionMap* map : mapView_) {
        result.insert(result.end(), map->actions().begin(), map->actions().end());
    }
    return result;
}

bool InputActionAsset::contains(const InputAction* action) const {
    // Compares addresses only, so a pointer into another (even destroyed) asset is safe.
    for (const InputActionMap* map : mapView_) {
        const auto& list = map->actions();
        if (std::find(list.begin(), list.end(), action) != list.end()) return true;
    }
    return false;
}

int InputActionAsset::controlSchemeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < controlSchemes_.size(); ++i) {
        if (controlSchemes_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool InputActionAsset::isBindingLive(const InputBinding& binding, int padId) const {
    // The mask is tested first, so it also silences keyboard bindings; the device list does not
    // affect them.
    if (bindingMask_ && !binding.inGroup(*bindingMask_)) return false;
    if (binding.parsedPath.isKeyboard() || !devices_) return true;
    // A list that is set but empty matches no pad, unlike an unset list, which accepts all of
    // them.
    return std::find(devices_->begin(), devices_->end(), padId) != devices_->end();
}

void InputActionAsset::enable() {
    for (InputActionMap* map : mapView_) map->enable();
}

void InputActionAsset::disable() {
    for (InputActionMap* map : mapView_) map->disable();
}

bool InputActionAsset::enabled() const {
    return std::any_of(mapView_.begin(), mapView_.end(),
                       [](const InputActionMap* m) { return m->enabled(); });
}

}  // namespace engine
