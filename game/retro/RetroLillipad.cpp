/*
 * Steps a pad through orange, blue and gone by testing which part is shown, so the visible part is
 * itself the state.
 */
#include "game/retro/RetroLillipad.h"

#include "game/retro/retro_parts.h"

namespace lilyhop {

void RetroLillipad::start() {
    setPartShown(Blue, false);
    setPartShown(DethObj, false);
    invoke("AllwCge", dly);
}

void RetroLillipad::AllwCge() {
    cnCge = true;
}

void RetroLillipad::update(float dt) {
    if (!cnCge || !shldDis) return;
    tmr += dt;
    if (tmr < kPhase) return;
    // Time past the 7 s mark is dropped, so a phase can run up to a frame longer.
    tmr = 0;
    if (partShown(Orange)) {
        setPartShown(Orange, false);
        setPartShown(Blue, true);
    } else if (partShown(Blue)) {
        setPartShown(Blue, false);
        setPartShown(DethObj, true);
        tmr = kGoneStart;
    } else if (partShown(DethObj)) {
        setPartShown(DethObj, false);
        setPartShown(Orange, true);
    }
}

}  // namespace lilyhop
