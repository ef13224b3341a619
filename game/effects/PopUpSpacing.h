#pragma once
// PopUpSpacing: keeps a pop-up text readable where it appears. When it is
// first enabled (as its template is copied, so before it is first drawn) it
// moves its object (a Text) so that
//  - the text's ink lies inside the main camera's view sideways (a pop-up
//    copied at a car near the border is not cut at the screen edge), and
//  - it does not cover another live pop-up: while its box overlaps the box of
//    one placed before, it goes up to just above that one.
// Pop-ups that drift alike (TEXT_FlyUp) then stay apart as they rise. The
// text's size comes from the default font (an estimate of 0.6 line heights a
// character without one). Without a camera the sideways step is skipped.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class PopUpSpacing : public engine::Component {
  public:
    static constexpr const char* kTypeName = "PopUpSpacing";
    static void describe(engine::TypeBuilder<PopUpSpacing>&) {}

    static constexpr float kEdgeMargin = 0.1f;  // world units kept free at the screen edge
    static constexpr float kGap = 0.05f;        // world units between stacked pop-ups

    // The text's box, world units (width, height of its lines).
    engine::Vec2 boxSize() const;

    void onEnable() override;
    void onDestroy() override;

  private:
    bool placed_ = false;
};

}  // namespace lilyhop
