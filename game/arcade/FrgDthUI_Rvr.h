#pragma once
// FrgDthUI_Rvr: the drowning animation of an arcade stage. Like the road death
// (FrgDthUI) it waits, image hidden, for the frog's request
// (FrgDthUI_RvrRecord::plyFrgDthAnimaRvr with plyFrgDthAnimaPosit), clears it,
// jumps to the exact place of the drowning and 0.05 s later plays the nine
// frames sprt0..sprt8 on its image widget, sprtItvl seconds each (sprte0 ..
// sprte8, one delayed call per frame); EndAnima then hides the image. Nothing
// is copied at the end.
//
// A request left over from an earlier scene is cleared in the start step.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

class FrgDthUI_Rvr : public engine::Component {
  public:
    // Its record, in the session (shared_state.h).
    CachedRecord<FrgDthUI_RvrRecord> rec{*this};

    static constexpr const char* kTypeName = "FrgDthUI_Rvr";
    // Editor fields sprt0..sprt8, sprtItvl, fdeFrg, SFX_FrgDeth; operations
    // sprte0..sprte8, EndAnima, plyAnima, FdeFrgg.
    static void describe(engine::TypeBuilder<FrgDthUI_Rvr>& t);

    static constexpr int kFrameCount = 9;
    // Seconds from seeing the request to the first frame.
    static constexpr float kLeadIn = 0.05f;

    // Editor: the frames, shown in this order.
    engine::SpriteRef sprt0, sprt1, sprt2, sprt3, sprt4, sprt5, sprt6, sprt7, sprt8;
    float sprtItvl = 0.05f;           // editor: seconds per frame
    engine::TemplateRef fdeFrg;       // editor: copied only by FdeFrgg
    engine::TemplateRef SFX_FrgDeth;  // editor: kept for the scenes; not played here

    // The frame operations (delayed calls): sprte0 also shows the image; each
    // schedules the next frame after sprtItvl, and sprte8 schedules EndAnima.
    void sprte0() { showFrame(0); }
    void sprte1() { showFrame(1); }
    void sprte2() { showFrame(2); }
    void sprte3() { showFrame(3); }
    void sprte4() { showFrame(4); }
    void sprte5() { showFrame(5); }
    void sprte6() { showFrame(6); }
    void sprte7() { showFrame(7); }
    void sprte8() { showFrame(8); }
    // Hides the image.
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
