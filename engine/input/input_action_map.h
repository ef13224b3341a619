#pragma once
// A named group of actions inside an asset (e.g. "FrogControl"). Owns its
// actions; enabling or disabling the map does so to every action in it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action.h"

namespace engine {

class InputActionAsset;

class InputActionMap {
  public:
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;
    ~InputActionMap();

    const std::string& name() const { return name_; }
    // Id from the asset (any string; usually a UUID). May be empty.
    const std::string& id() const { return id_; }
    InputActionAsset& asset() const { return asset_; }

    // Actions in file order. Pointers stay valid for the asset's lifetime.
    const std::vector<InputAction*>& actions() const { return actionView_; }
    // The action called `name` (exact match), or nullptr.
    InputAction* findAction(std::string_view name) const;

    void enable();
    void disable();
    // True if at least one of the map's actions is enabled.
    bool enabled() const;

  private:
    friend class InputActionAsset;

    InputActionMap(InputActionAsset& asset, std::string name, std::string id);
    InputAction& addAction(std::string name, std::string id);
    static void addBinding(InputAction& action, InputBinding binding);

    InputActionAsset& asset_;
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputAction*> actionView_;
};

}  // namespace engine
