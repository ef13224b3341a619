#pragma once
// A subsystem that the world drives at fixed points of its frame (physics,
// tweens, rendering bookkeeping). Systems live in libraries above the core and
// are added to a world with World::addSystem.

namespace engine {

class World;
class SceneObject;

class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    // Once per fixed physics step, after the components' physicsStep().
    virtual void physicsStep(World& world, float stepSeconds) {}
    // Once per frame after the delayed calls, with the scaled frame time.
    virtual void lateUpdate(World& world, float dt) {}
    // At the end of the frame, before a marked object is freed.
    virtual void objectDestroyed(SceneObject& object) {}
};

}  // namespace engine
