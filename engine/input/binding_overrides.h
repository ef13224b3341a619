#pragma once
// Run-time replacements for binding paths, layered over the action assets:
// the assets keep the bindings they were loaded with, and a binding whose id
// has an override listens to the override's control instead, in every asset
// that follows the same table (InputActionAsset::followOverrides; the game's
// table is its session's, Session::bindingOverrides()). This is how players
// rebind keys and pad buttons without the shipped action map changing.
// Overrides take effect on the next press; a control held when its binding
// changes still releases cleanly. Single game thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/binding_path.h"
#include "engine/input/input_binding.h"

namespace engine {

// Overridden paths by binding id.
using BindingOverrides = std::map<std::string, BindingPath, std::less<>>;

// Makes the binding with `bindingId` listen to `path` instead of its own.
void setBindingOverride(BindingOverrides& table, std::string_view bindingId, BindingPath path);
// Puts the binding back on its own path. An unknown id is ignored.
void clearBindingOverride(BindingOverrides& table, std::string_view bindingId);
// The override of a binding id, if any.
std::optional<BindingPath> bindingOverride(const BindingOverrides& table,
                                           std::string_view bindingId);

// The path a binding listens to now: its override in `table`, or its own
// path (also with no table).
const BindingPath& effectivePath(const BindingOverrides* table, const InputBinding& binding);

}  // namespace engine
