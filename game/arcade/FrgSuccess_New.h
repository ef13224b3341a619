#pragma once
// FrgSuccess_New: the arrival animation, on the template copied where a frog
// reaches a home slot. It plays the six frames sprt0..sprt5 on the object's
// sprite renderer, sprtItvl seconds apart (sprte0..sprte5, one delayed call
// per frame); the sixth frame stays. The first frame shows at once in the
// copy's first frame, or 2 s later for the title-screen frog (isTitFrg).
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class FrgSuccess_New : public engine::Component {
  public:
    static constexpr const char* kTypeName = "FrgSuccess_New";
    // Editor fields sprt0..sprt5, sprtItvl, isTitFrg; operations sprte0..sprte5
    // and EndAnima.
    static void describe(engine::TypeBuilder<FrgSuccess_New>& t);

    static constexpr int kFrameCount = 6;
    // Seconds the title-screen frog waits before its first frame.
    static constexpr float kTitleDelay = 2.0f;

    // Editor: the frames, shown in this order.
    engine::SpriteRef sprt0, sprt1, sprt2, sprt3, sprt4, sprt5;
    float sprtItvl = 0.05f;  // editor: seconds per frame
    bool isTitFrg = false;   // editor: the copy is the title-screen frog

    // The frame operations (delayed calls): each shows its frame and, but for
    // sprte5, schedules the next after sprtItvl.
    void sprte0() { showFrame(0); }
    void sprte1() { showFrame(1); }
    void sprte2() { showFrame(2); }
    void sprte3() { showFrame(3); }
    void sprte4() { showFrame(4); }
    void sprte5() { showFrame(5); }
    // For scene bindings (nothing in the code calls it): hides the sprite renderer.
    void EndAnima();

    // The frame of index 0..kFrameCount-1.
    const engine::SpriteRef& frame(int index) const;

    // Keeps the renderer's sprite and schedules sprte0 (now, or after kTitleDelay).
    void start() override;

  private:
    void showFrame(int index);
    engine::SpriteRef thsSprt;  // the renderer's sprite at start
};

}  // namespace lilyhop
