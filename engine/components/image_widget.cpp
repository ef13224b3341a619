#include "engine/components/image_widget.h"

#include <cmath>

#include "engine/core/scene_object.h"

namespace engine {

Vec2 ImageWidget::worldCentre() const { return object().position().xy(); }

Vec2 ImageWidget::worldSize() const {
    Vec3 s = object().lossyScale();
    return {std::fabs(size.x * s.x), std::fabs(size.y * s.y)};
}

bool ImageWidget::containsWorldPoint(Vec2 p) const {
    // Turn the point into the widget's own frame so rotated widgets hit right.
    Vec2 d = rotateDeg(p - worldCentre(), -object().euler().z);
    Vec2 half = worldSize() * 0.5f;
    return std::fabs(d.x) <= half.x && std::fabs(d.y) <= half.y;
}

}  // namespace engine
