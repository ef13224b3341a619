/*
 * Registers the rigid body and the two concrete colliders with the component registry; the
 * abstract collider base is left out.
 */
#include "engine/physics/register_physics.h"

#include "engine/core/component_type.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

void registerPhysicsComponents() {
    registerComponent<Rigidbody2D>();
    registerComponent<BoxCollider2D>();
    registerComponent<CircleCollider2D>();
}

}  // namespace engine
