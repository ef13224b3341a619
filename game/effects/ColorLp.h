#pragma once
// ColorLp: an endless colour loop between col0 and col1 on the drawables its
// flags pick. One period lasts 3 s of the game's scaled clock: 1 s from col0
// to col1, 1 s resting at col1, 1 s back to col0 (the blend factor is
// min(1, p) with p a ping-pong between 0 and 1.5). Like ColorChange it
// follows the world clock, so all loops run in step.
//
// Targets, on the component's own object:
//   - the image widget, when isNotUI, isTxt and isTextUI are all false;
//   - the sprite renderer, when isNotUI;
//   - the world-space text, when isTxt;
//   - the text widget, when isTextUI.
// World-space texts and text widgets are one component here (engine::Text),
// so isTxt and isTextUI colour the same text.
//
// The loop runs while cnLrp is set; the start step schedules Staart with no
// delay, which sets it (so it runs from the first frames on). A cnLrp already
// set in the editor starts the loop in the very first frame.
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class ColorLp : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ColorLp";
    static void describe(engine::TypeBuilder<ColorLp>& t) {
        t.field("col0", &ColorLp::col0);
        t.field("col1", &ColorLp::col1);
        t.field("isNotUI", &ColorLp::isNotUI);
        t.field("isTextUI", &ColorLp::isTextUI);
        t.field("isTxt", &ColorLp::isTxt);
        t.field("cnLrp", &ColorLp::cnLrp);
        t.method("Staart", &ColorLp::Staart);
    }

    engine::Color col0;     // editor: colour at the start of each period
    engine::Color col1;     // editor: colour in the middle of each period
    bool isNotUI = false;   // editor: colour the sprite renderer
    bool isTextUI = false;  // editor: colour the text widget
    bool isTxt = false;     // editor: colour the world-space text
    bool cnLrp = false;     // the loop runs (set by Staart, or in the editor)

    engine::Color lerpedColor;  // this frame's colour
    float dly = 0;              // delay of Staart, seconds

    // Half the length of one period, seconds.
    static constexpr float kHalfPeriod = 1.5f;

    // Starts the loop (delayed call).
    void Staart();

    void start() override;
    // Colours the chosen targets; a chosen target that is missing ends the
    // step (the targets after it in the list above stay as they are).
    void update(float dt) override;
};

}  // namespace lilyhop
