#pragma once
// An input action asset: action maps, their button actions and bindings, and
// control schemes, loaded from JSON text. Components each build their own
// asset from the same text; every asset registers itself with the input
// system it is made for (its world's) while it exists and receives every key and pad transition, so
// several instances fire independently.
//
// JSON shape (keys other than these are rejected so typos do not go unnoticed):
//   {"name": "FrogCtrl",                                   optional string
//    "maps": [                                             required array
//      {"name": "FrogControl",                             required, unique
//       "id": "2b286c16-...",                              optional string
//       "actions": [                                       optional array
//         {"name": "Jump_Forward",                         required, unique in map, no '/'
//          "type": "Button",                               optional; only "Button"
//          "id": "...",                                    optional string
//          "expectedControlType": "Button",                optional; "" or "Button"
//          "processors": "", "interactions": ""}],         optional; must be empty
//       "bindings": [                                      optional array, file order kept
//         {"name": "", "id": "...",                        optional strings
//          "path": "<Gamepad>/dpad/up",                    required (binding_path.h)
//          "groups": "FrogCtrl;Other",                     optional ';'-separated list
//          "action": "Jump_Forward",                       required; an action of this map
//          "interactions": "", "processors": "",           optional; must be empty
//          "isComposite": false, "isPartOfComposite": false}]}],  optional; must be false
//    "controlSchemes": [                                   optional array
//      {"name": "FrogCtrl",                                required, unique
//       "bindingGroup": "FrogCtrl",                        optional string
//       "devices": [{"devicePath": "<Keyboard>", "isOptional": false}]}]}  optional
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/binding_overrides.h"
#include "engine/input/control_scheme.h"
#include "engine/input/input_action_map.h"

namespace engine {

class InputSystem;

// A validated input action description: parsed and checked once, then any
// number of independent assets are built from it without parsing again.
class InputActionSource {
  public:
    // Parses and validates `text`; throws std::runtime_error as fromJson does.
    static std::shared_ptr<const InputActionSource> parse(std::string_view text,
                                                          std::string_view sourceName);
    ~InputActionSource();
    const std::string& sourceName() const { return sourceName_; }

    struct Description;  // defined where assets are built
    const Description& description() const { return *description_; }

  private:
    InputActionSource() = default;
    std::string sourceName_;
    std::unique_ptr<Description> description_;
};

class InputActionAsset {
  public:
    // Parses `text` and registers the new asset with `input`. All actions
    // start disabled. Throws std::runtime_error on malformed input; the message
    // starts with `sourceName` (e.g. a file name) and names the bad element,
    // e.g. "frog.json: maps[0] 'FrogControl': bindings[3]: binding path
    // '<Gamepd>/start': unknown layout 'Gamepd'".
    // The asset is handed out by pointer because the input system tracks it by
    // address; it can be neither copied nor moved.
    // The input system must outlive the asset.
    static std::unique_ptr<InputActionAsset> fromJson(
        InputSystem& input, std::string_view text, std::string_view sourceName = "input actions");
    // A new asset, registered with `input` and disabled, from a description parsed before.
    static std::unique_ptr<InputActionAsset> fromSource(InputSystem& input,
                                                        const InputActionSource& source);

    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;
    // Unregisters from the input system; safe inside an action handler, even
    // one of this asset's own actions.
    ~InputActionAsset();

    const std::string& name() const { return name_; }

    // Maps in file order.
    const std::vector<InputActionMap*>& maps() const { return mapView_; }
    // The map called `name`, or nullptr.
    InputActionMap* findActionMap(std::string_view name) const;
    // "Map/Action" finds that action; a bare "Action" finds the first action of
    // that name in map order. nullptr if there is none.
    InputAction* findAction(std::string_view name) const;
    // Every action of every map, in map order then file order.
    std::vector<InputAction*> actions() const;
    // True if `action` belongs to one of this asset's maps.
    bool contains(const InputAction* action) const;

    const std::vector<ControlScheme>& controlSchemes() const { return controlSchemes_; }
    // Index into controlSchemes() of the scheme called `name`, or -1.
    int controlSchemeIndex(std::string_view name) const;

    // When set, only bindings whose groups contain this name are live; unset
    // (the default) makes every binding live. Takes effect on the next press.
    const std::optional<std::string>& bindingMask() const { return bindingMask_; }
    void setBindingMask(std::optional<std::string> group) { bindingMask_ = std::move(group); }

    // When set, gamepad bindings listen only to pads with these ids; the
    // keyboard is always live. Unset (the default) listens to every pad.
    // Takes effect on the next press.
    const std::optional<std::vector<int>>& devices() const { return devices_; }
    void setDevices(std::optional<std::vector<int>> padIds) { devices_ = std::move(padIds); }

    // True if `binding` would count for a press from pad `padId` (-1 for the
    // keyboard) under the current binding mask and device list. Does not check
    // that the binding's path matches the control.
    bool isBindingLive(const InputBinding& binding, int padId) const;

    // The binding overrides this asset listens through (binding_overrides.h),
    // kept by the caller; none (the default) keeps every binding on its own path.
    const BindingOverrides* overrides() const { return overrides_; }
    void followOverrides(const BindingOverrides* table) { overrides_ = table; }

    // Enables or disables every action of every map.
    void enable();
    void disable();
    // True if at least one action is enabled.
    bool enabled() const;

  private:
    friend class InputSystem;

    InputActionAsset(InputSystem& input, std::string name);
    InputActionMap& addMap(std::string name, std::string id);

    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputActionMap*> mapView_;
    std::vector<ControlScheme> controlSchemes_;
    std::optional<std::string> bindingMask_;
    std::optional<std::vector<int>> devices_;
    const BindingOverrides* overrides_ = nullptr;
    // Registration handle with the input system; also how dispatch tells
    // whether this asset still exists after a handler ran.
    InputSystem* input_;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
