#include "engine/physics/contact_dispatch.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"

namespace engine {
namespace {

void callHook(Component& c, ContactKind kind, Collider2D& other) {
    switch (kind) {
        case ContactKind::TriggerEnter:
            c.onTriggerEnter(other);
            break;
        case ContactKind::TriggerStay:
            c.onTriggerStay(other);
            break;
        case ContactKind::Collision:
            c.onCollision(other);
            break;
    }
}

// Calls every live component of receiver's object; returns false when a
// collider of the pair was freed meanwhile (nothing more may be called).
bool deliver(Collider2D& receiver, Collider2D& other, ContactKind kind,
             const std::function<bool(const Collider2D*)>& exists) {
    ObjectRef target(&receiver.object());
    SceneObject* object = target.get();
    if (!object) return exists(&receiver) && exists(&other);
    // Hooks may add components: call the ones present now.
    std::vector<Component*> components;
    for (const auto& c : object->components()) components.push_back(c.get());
    for (Component* c : components) {
        if (!exists(&receiver) || !exists(&other)) return false;
        if (!target.get()) break;  // the object was destroyed by a hook
        if (c->removed() || !c->started() || !c->isActiveAndEnabled()) continue;
        callHook(*c, kind, other);
    }
    return exists(&receiver) && exists(&other);
}

}  // namespace

void dispatchContact(Collider2D& a, Collider2D& b, ContactKind kind,
                     const std::function<bool(const Collider2D*)>& exists) {
    if (!deliver(a, b, kind, exists)) return;
    deliver(b, a, kind, exists);
}

}  // namespace engine
