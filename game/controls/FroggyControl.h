#pragma once
// FroggyControl: a marker component placed on control objects in the scenes.
// It has no fields and does nothing; it exists so those scenes load.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class FroggyControl : public engine::Component {
  public:
    static constexpr const char* kTypeName = "FroggyControl";
    static void describe(engine::TypeBuilder<FroggyControl>&) {}
};

}  // namespace lilyhop
