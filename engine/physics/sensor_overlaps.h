#pragma once
// Box2D only pairs fixtures when at least one body is dynamic, so a trigger on
// a kinematic body (a collider without a rigid body, or a kinematic rigid body)
// would never meet another kinematic one. The physics system tests those pairs
// itself with this function and reports them like Box2D's sensor contacts.
#include <box2d/box2d.h>

#include <utility>
#include <vector>

namespace engine {

// Every overlapping pair of one of `sensors` (sensor fixtures on bodies that
// are not dynamic) with another fixture on a body that is not dynamic. Pairs
// on one body and pairs of two static bodies are left out. A pair of two
// listed sensors may appear twice (once from each side).
std::vector<std::pair<b2Fixture*, b2Fixture*>> findNonDynamicSensorOverlaps(
    b2World& world, const std::vector<b2Fixture*>& sensors);

}  // namespace engine
