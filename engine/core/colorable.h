#pragma once
// Implemented by components that draw with a colour (sprite renderers, image
// and text widgets), so that colour and alpha tweens can fade them without
// knowing their types.
#include "engine/base/math.h"

namespace engine {

class Colorable {
  public:
    virtual ~Colorable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color c) = 0;
};

}  // namespace engine
