/*
 * Stores, removes and looks up replacement paths in a caller-owned map keyed by binding id.
 */
#include "engine/input/binding_overrides.h"

namespace engine {

void setBindingOverride(BindingOverrides& table, std::string_view bindingId, BindingPath path) {
    table.insert_or_assign(std::string(bindingId), std::move(path));
}

void clearBindingOverride(BindingOverrides& table, std::string_view bindingId) {
    if (auto it = table.find(bindingId); it != table.end()) table.erase(it);
}

std::optional<BindingPath> bindingOverride(const BindingOverrides& table,
                                           std::string_view bindingId) {
    auto it = table.find(bindingId);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

const BindingPath& effectivePath(const BindingOverrides* table, const InputBinding& binding) {
    // A binding with an empty id keeps its own path, even if the table has an entry under the
    // empty string. The returned reference points into the binding or the table, so erasing that
    // entry leaves it dangling.
    if (!table || table->empty() || binding.id.empty()) return binding.parsedPath;
    auto it = table->find(binding.id);
    return it == table->end() ? binding.parsedPath : it->second;
}

}  // namespace engine
