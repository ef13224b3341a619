#pragma once
// cmFllw: the survival camera. Each physics step (the engine's fixed 0.02 s)
// while cnFll is set and the frog exists, it closes a tenth of the vertical
// distance to the frog; x and z never change. cnFll is cleared at start.
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/survival/survival_state.h"

namespace lilyhop {

class cmFllw : public engine::Component {
  public:
    static constexpr const char* kTypeName = "cmFllw";
    // The session's record this component owns.
    cmFllwRecord& rec() const { return cmFllwRecord::in(session()); }
    static void describe(engine::TypeBuilder<cmFllw>&) {}
    static constexpr float kEase = 0.1f;

    engine::ObjectRef targ;
    engine::Vec3 targPos;

    void start() override;
    void physicsStep() override;
};

}  // namespace lilyhop
