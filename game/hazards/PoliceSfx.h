#pragma once
// PoliceSfx: a siren sound played at random intervals for the life of the
// scene, whatever the state of play. The first siren sounds just over 5, 6
// or 7 s after start, each later one just over 9, 10 or 11 s after the one
// before (whole seconds, each equally likely; the clock must pass the wait
// strictly, so it sounds in the first frame after it).
//
// A missing sound template plays nothing; the clock goes on.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class PoliceSfx : public engine::Component {
  public:
    static constexpr const char* kTypeName = "PoliceSfx";
    static void describe(engine::TypeBuilder<PoliceSfx>& t) {
        t.field("SFX_Police", &PoliceSfx::SFX_Police);
    }

    // Waits in whole seconds, both ends included.
    static constexpr int kFirstWaitMin = 5, kFirstWaitMax = 7;
    static constexpr int kNextWaitMin = 9, kNextWaitMax = 11;

    // Editor field.
    engine::TemplateRef SFX_Police;  // the siren sound (plays when copied)

    // Working state (not editor fields).
    float tmr = 0;        // siren clock, seconds since the last siren (or start)
    float nxtSfxSpn = 0;  // current wait before the next siren, seconds

    void start() override;
    void update(float dt) override;
};

}  // namespace lilyhop
