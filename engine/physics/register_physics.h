#pragma once
// Makes the physics components loadable by type name from scene and template
// files: Rigidbody2D, BoxCollider2D, CircleCollider2D.

namespace engine {

void registerPhysicsComponents();

}  // namespace engine
