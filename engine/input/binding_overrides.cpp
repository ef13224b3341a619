/*
 * Keeps one process-wide map from binding id to replacement path. effectivePath consults it on
 * every call, so a changed override shows at the next lookup.
 */
#include "engine/input/binding_overrides.h"

namespace engine {
namespace {

std::map<std::string, BindingPath, std::less<>>& table() {
    // Allocated once and never deleted, so it stays usable from destructors that run at program
    // exit.
    static auto* overrides = new std::map<std::string, BindingPath, std::less<>>();
    return *overrides;
}

}  // namespace

void setBindingOverride(std::string_view bindingId, BindingPath path) {
    table().insert_or_assign(std::string(bindingId), std::move(path));
}

void clearBindingOverride(std::string_view bindingId) {
    if (auto it = table().find(bindingId); it != table().end()) table().erase(it);
}

void clearBindingOverrides() {
    table().clear();
}

std::optional<BindingPath> bindingOverride(std::string_view bindingId) {
    auto it = table().find(bindingId);
    if (it == table().end()) return std::nullopt;
    return it->second;
}

// The result refers into the binding or the table, so do not hold it across a change to the
// overrides.
const BindingPath& effectivePath(const InputBinding& binding) {
    if (table().empty() || binding.id.empty()) return binding.parsedPath;
    auto it = table().find(binding.id);
    return it == table().end() ? binding.parsedPath : it->second;
}

}  // namespace engine
