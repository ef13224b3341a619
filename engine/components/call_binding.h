#pragma once
// Scene data binds widget events (a button press, a slider change) to
// operations of components by name: a target object and "Component.Method".
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object_ref.h"

namespace engine {

// Runs "Component.Method" on the first component of that type on `target`.
// A missing target ends quietly (it was destroyed); a bad name is reported.
void runBinding(const ObjectRef& target, std::string_view componentDotMethod,
                std::string_view owner);

// Runs every pair (targets[i], methods[i]).
void runBindings(const std::vector<ObjectRef>& targets, const std::vector<std::string>& methods,
                 std::string_view owner);

}  // namespace engine
