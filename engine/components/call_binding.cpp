/*
 * Bindings are resolved by name at the moment they run: the text is split into type and method,
 * the target's components are searched for the type, and the method is called through its type
 * information. Failures are logged under the owner's name.
 */
#include "engine/components/call_binding.h"

#include "engine/base/log.h"
#include "engine/core/component_type.h"
#include "engine/core/scene_object.h"

namespace engine {

void runBinding(const ObjectRef& target, std::string_view binding, std::string_view owner) {
    SceneObject* o = target.get();
    if (!o) return;
    // Splits at the first dot, so "A.B.C" means type A and method "B.C".
    auto dot = binding.find('.');
    if (dot == std::string_view::npos) {
        logEngine(std::string(owner) + ": binding \"" + std::string(binding) +
                  "\" is not Component.Method");
        return;
    }
    std::string_view typeName = binding.substr(0, dot), method = binding.substr(dot + 1);
    for (const auto& c : o->components()) {
        // A component marked removed can still be in the list and must not answer for its type.
        if (c->removed() || c->type().name != typeName) continue;
        if (const MethodInfo* m = c->type().findMethod(method)) {
            m->call(*c);
        } else {
            logEngine(std::string(owner) + ": " + std::string(typeName) + " has no operation " +
                      std::string(method));
        }
        // The first match settles it, even when it lacks the method. Leaving here also avoids
        // walking on through a list the call may have changed.
        return;
    }
    logEngine(std::string(owner) + ": no " + std::string(typeName) + " on " + o->path());
}

void runBindings(const std::vector<ObjectRef>& targets, const std::vector<std::string>& methods,
                 std::string_view owner) {
    for (std::size_t i = 0; i < targets.size() && i < methods.size(); ++i)
        runBinding(targets[i], methods[i], owner);
}

}  // namespace engine
