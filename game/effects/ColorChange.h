#pragma once
// ColorChange: pulses the colour of its object's image widget (isUI) or
// sprite renderer between the colour it starts with and ActiveColor.
//
// Each frame the colour is the blend from InitialColor to ActiveColor at
// f = min(1, p), where p rises from 0 to lerpSpeed and falls back (a
// ping-pong) with the game's scaled clock. With lerpSpeed > 1 the colour
// rests at ActiveColor while p is above 1; with lerpSpeed < 1 it never quite
// gets there. The wave follows the world clock, not the component's age, so
// every ColorChange with the same lerpSpeed pulses in step.
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace engine {
class Drawable;
}

namespace lilyhop {

class ColorChange : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ColorChange";
    static void describe(engine::TypeBuilder<ColorChange>& t) {
        t.field("ActiveColor", &ColorChange::ActiveColor);
        t.field("lerpSpeed", &ColorChange::lerpSpeed);
        t.field("isUI", &ColorChange::isUI);
    }

    engine::Color ActiveColor;  // editor: the colour at the top of the pulse
    // Editor: seconds of one half of the wave (0 up to lerpSpeed); 0 or less
    // keeps the starting colour.
    float lerpSpeed = 1;
    bool isUI = false;           // editor: colour the image widget, not the sprite renderer
    engine::Color InitialColor;  // the target's colour at start

    // The blend factor at clock time t (seconds), 0..1.
    static float blendAt(double t, float lerpSpeed);

    void start() override;
    void update(float dt) override;

  private:
    engine::Drawable* target() const;
};

}  // namespace lilyhop
