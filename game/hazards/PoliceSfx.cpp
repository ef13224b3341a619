#include "game/hazards/PoliceSfx.h"

#include "engine/core/blueprint.h"
#include "engine/core/session.h"

namespace lilyhop {

namespace {
// A whole number of seconds from lo to hi, both included.
float drawWait(engine::Random& random, int lo, int hi) {
    return static_cast<float>(random.integer(lo, hi + 1));
}
}  // namespace

void PoliceSfx::start() {
    nxtSfxSpn = drawWait(session().random(), kFirstWaitMin, kFirstWaitMax);
}

void PoliceSfx::update(float dt) {
    tmr += dt;
    if (nxtSfxSpn < tmr) {
        tmr = 0;
        nxtSfxSpn = drawWait(session().random(), kNextWaitMin, kNextWaitMax);
        engine::instantiate(world(), SFX_Police, {0, 0, 0});
    }
}

}  // namespace lilyhop
