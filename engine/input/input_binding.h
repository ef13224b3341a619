#pragma once
// One binding of an action to a control, as loaded from an action asset.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/binding_path.h"

namespace engine {

struct InputBinding {
    // Free-form label; often empty.
    std::string name;
    // Stable id from the asset (any string; usually a UUID). May be empty.
    std::string id;
    // The path as written, e.g. "<Keyboard>/w".
    std::string path;
    // `path` parsed; always valid for a loaded binding.
    BindingPath parsedPath;
    // Binding groups from the ';'-separated "groups" field, in file order,
    // empty entries dropped. An asset's binding mask selects bindings by group.
    std::vector<std::string> groups;
    // Name of the action this binding drives (within the same map).
    std::string action;

    bool inGroup(const std::string& group) const {
        return std::find(groups.begin(), groups.end(), group) != groups.end();
    }
};

}  // namespace engine
