#include "game/hazards/PoliceSfx.h"

#include "engine/base/random.h"
#include "engine/core/blueprint.h"

namespace lilyhop {

namespace {
// A whole number of seconds from lo to hi, both included.
float drawWait(int lo, int hi) {
    return static_cast<float>(engine::randomInt(lo, hi + 1));
}
}  // namespace

void PoliceSfx::start() {
    nxtSfxSpn = drawWait(kFirstWaitMin, kFirstWaitMax);
}

void PoliceSfx::update(float dt) {
    tmr += dt;
    if (nxtSfxSpn < tmr) {
        tmr = 0;
        nxtSfxSpn = drawWait(kNextWaitMin, kNextWaitMax);
        engine::instantiate(world(), SFX_Police, {0, 0, 0});
    }
}

}  // namespace lilyhop
