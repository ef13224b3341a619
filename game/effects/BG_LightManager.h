#pragma once
// BG_LightManager: a background light that wanders between six points. It
// glides (linear) to a random one of position0..position5 in 3 to 7 whole
// seconds, rests 0 to 3 whole seconds, and glides on; the same point may
// come up twice in a row. The rest ends with the delayed call moveAgain,
// which asks the next per-frame step for the next glide.
//
// The start step appends position0..position5 to `positions`, and the draws
// index the list from its start, so entries set in the editor (normally
// none) come first. A drawn point whose object is missing ends the wander.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class BG_LightManager : public engine::Component {
  public:
    static constexpr const char* kTypeName = "BG_LightManager";
    static void describe(engine::TypeBuilder<BG_LightManager>& t) {
        t.field("position0", &BG_LightManager::position0);
        t.field("position1", &BG_LightManager::position1);
        t.field("position2", &BG_LightManager::position2);
        t.field("position3", &BG_LightManager::position3);
        t.field("position4", &BG_LightManager::position4);
        t.field("position5", &BG_LightManager::position5);
        t.field("positions", &BG_LightManager::positions);
        t.method("moveAgain", &BG_LightManager::moveAgain);
    }

    // Editor: the six points.
    engine::ObjectRef position0, position1, position2, position3, position4, position5;
    std::vector<engine::ObjectRef> positions;  // editor (normally empty), then the six

    int randomMovementPosition = 0;  // index of the point of this glide
    float randomMovementTimer = 0;   // seconds of this glide
    bool callMovement = false;       // the next per-frame step starts a glide

    // Asks for the next glide (delayed call).
    void moveAgain();

    void start() override;
    void update(float dt) override;

  private:
    void move();
};

}  // namespace lilyhop
