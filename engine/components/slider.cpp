/*
 * Value changes after start go through setValue, which clamps, resizes the fill and then runs the
 * bindings; click uses the same path.
 */
#include "engine/components/slider.h"

#include <algorithm>

#include "engine/components/call_binding.h"
#include "engine/components/image_widget.h"
#include "engine/core/scene_object.h"

namespace engine {

float Slider::normalized() const {
    if (maxValue <= minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::setValue(float v) {
    // std::clamp needs ordered limits; if maxValue is below minValue, the value becomes minValue.
    float clamped = std::clamp(v, minValue, std::max(minValue, maxValue));
    // Also ends the recursion when a binding sets the same value again.
    if (clamped == value_) return;
    value_ = clamped;
    layoutFill();
    runBindings(onValueChangedTargets, onValueChangedMethods, object().path() + " Slider");
}

void Slider::click() {
    if (!isActiveAndEnabled()) return;
    setValue(normalized() > 0.5f ? minValue : maxValue);
}

void Slider::start() {
    // Brings the scene's value into range without running the bindings.
    value_ = std::clamp(value_, minValue, std::max(minValue, maxValue));
    layoutFill();
}

void Slider::layoutFill() {
    SceneObject* f = fill.get();
    if (!f) return;
    ImageWidget* img = f->getComponent<ImageWidget>();
    if (!img) return;
    float w = width * normalized();
    img->size.x = w;
    Vec3 p = f->localPosition();
    // Keeps the left edge fixed: width 2 at a quarter full gives w 0.5 and centre -0.75, so the
    // edge stays at -1.
    f->setLocalPosition({-width * 0.5f + w * 0.5f, p.y, p.z});
}

}  // namespace engine
