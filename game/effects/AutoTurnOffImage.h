#pragma once
// AutoTurnOffImage: hides (disables) the image widget of its object in its
// start step, so an image that is drawn in the editor starts hidden in play.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class AutoTurnOffImage : public engine::Component {
  public:
    static constexpr const char* kTypeName = "AutoTurnOffImage";

    void start() override;
};

}  // namespace lilyhop
