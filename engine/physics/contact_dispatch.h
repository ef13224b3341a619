#pragma once
// Delivers one contact to the components of both objects involved.
#include <functional>

namespace engine {

class Collider2D;

enum class ContactKind { TriggerEnter, TriggerStay, Collision };

// Calls the hook of `kind` on every live component of a's object with b, then
// on every live component of b's object with a. Live: started, enabled, its
// object active and not being destroyed, checked before each call, since a
// hook may destroy or switch off its own object or the other one. `exists`
// tells whether a collider has not been freed; a pair whose collider was
// freed by a hook gets no further calls.
void dispatchContact(Collider2D& a, Collider2D& b, ContactKind kind,
                     const std::function<bool(const Collider2D*)>& exists);

}  // namespace engine
