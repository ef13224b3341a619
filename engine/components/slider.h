#pragma once
// A slider widget showing a value between minValue and maxValue. `fill` is an
// object with an Image whose width follows the value, growing from the left
// edge of the slider's own size. Changing the value runs the bound operations.
// Pressed (pointer, touch, submit), it flips between its ends, which is how
// on/off switches made of a slider are worked.
#include <string>
#include <vector>

#include "engine/core/clickable.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace engine {

class Slider : public Component, public Clickable {
  public:
    static constexpr const char* kTypeName = "Slider";
    static void describe(TypeBuilder<Slider>& t) {
        t.field("value", &Slider::value_);
        t.field("minValue", &Slider::minValue);
        t.field("maxValue", &Slider::maxValue);
        t.field("fill", &Slider::fill);
        t.field("width", &Slider::width);
        t.field("onValueChangedTargets", &Slider::onValueChangedTargets);
        t.field("onValueChangedMethods", &Slider::onValueChangedMethods);
        t.method("click", &Slider::click);  // a Button can work the switch
    }
    float minValue = 0;
    float maxValue = 1;
    ObjectRef fill;
    float width = 1;  // local units of the full bar
    std::vector<ObjectRef> onValueChangedTargets;
    std::vector<std::string> onValueChangedMethods;

    float value() const { return value_; }
    // Clamps to [minValue, maxValue]; runs the bindings when the value changes.
    void setValue(float v);
    // Fraction 0..1 of the bar that is filled.
    float normalized() const;

    void start() override;
    // Sets the value to minValue when it is above the middle, else to maxValue.
    void click() override;

  private:
    void layoutFill();
    float value_ = 1;
};

}  // namespace engine
