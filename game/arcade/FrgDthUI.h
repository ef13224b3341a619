#pragma once
// FrgDthUI: the road death animation of an arcade stage. It waits in the
// scene, image hidden, for the frog's request (FrgDthUIRecord::plyFrgDthAnima
// with the place of the death in plyFrgDthAnimaPosit). In the frame it finds
// the request it clears it and jumps to that place, a quarter unit higher;
// 0.05 s later the sixteen frames sprt0..sprt15 play on its image widget,
// sprtItvl seconds each, one delayed call per frame (sprte0..sprte15), and
// EndAnima hides the image and copies the fade template fdeFrg there.
//
// A request left over from an earlier scene is cleared in the start step, so
// no death plays at a stage start.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

class FrgDthUI : public engine::Component {
  public:
    // Its record, in the session (shared_state.h).
    CachedRecord<FrgDthUIRecord> rec{*this};

    static constexpr const char* kTypeName = "FrgDthUI";
    // Editor fields sprt0..sprt15, sprtItvl, fdeFrg; operations sprte0..sprte15,
    // EndAnima, plyAnima, FdeFrgg.
    static void describe(engine::TypeBuilder<FrgDthUI>& t);

    static constexpr int kFrameCount = 16;
    // Height above the place of death at which the animation shows, world units.
    static constexpr float kRaise = 0.25f;
    // Seconds from seeing the request to the first frame.
    static constexpr float kLeadIn = 0.05f;

    // Editor: the frames, shown in this order.
    engine::SpriteRef sprt0, sprt1, sprt2, sprt3, sprt4, sprt5, sprt6, sprt7, sprt8, sprt9, sprt10,
        sprt11, sprt12, sprt13, sprt14, sprt15;
    float sprtItvl = 0.05f;      // editor: seconds per frame
    engine::TemplateRef fdeFrg;  // editor: copied where the animation ends

    // The frame operations (delayed calls): sprte0 also shows the image; each
    // schedules the next frame after sprtItvl, and sprte15 schedules EndAnima.
    void sprte0() { showFrame(0); }
    void sprte1() { showFrame(1); }
    void sprte2() { showFrame(2); }
    void sprte3() { showFrame(3); }
    void sprte4() { showFrame(4); }
    void sprte5() { showFrame(5); }
    void sprte6() { showFrame(6); }
    void sprte7() { showFrame(7); }
    void sprte8() { showFrame(8); }
    void sprte9() { showFrame(9); }
    void sprte10() { showFrame(10); }
    void sprte11() { showFrame(11); }
    void sprte12() { showFrame(12); }
    void sprte13() { showFrame(13); }
    void sprte14() { showFrame(14); }
    void sprte15() { showFrame(15); }
    // Hides the image and copies fdeFrg at this object's position, unrotated.
    void EndAnima();
    // For scene bindings (nothing in the code calls it): FdeFrgg after 0.8 s.
    void plyAnima();
    // Copies fdeFrg at this object's position, unrotated.
    void FdeFrgg();

    // The frame of index 0..kFrameCount-1.
    const engine::SpriteRef& frame(int index) const;

    // Clears a pending request, keeps the image's sprite, hides the image.
    void start() override;
    // Takes a request: place, then sprte0 after kLeadIn.
    void update(float dt) override;

  private:
    void showFrame(int index);
    engine::SpriteRef thsSprt;  // the image's sprite at start
};

}  // namespace lilyhop
