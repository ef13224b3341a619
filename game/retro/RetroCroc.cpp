/*
 * Counts time only after the delayed AllwCge call, then swaps the parts at the end of each phase.
 */
#include "game/retro/RetroCroc.h"

#include "engine/core/scene_object.h"
#include "game/retro/retro_parts.h"

namespace lilyhop {

void RetroCroc::start() {
    setPartShown(Croc_MthClsed, true);
    setPartShown(Croc_MthOpen, false);
    setPartShown(DethObj, false);
    invoke("AllwCge", dly);
}

void RetroCroc::AllwCge() {
    cnCge = true;
}

void RetroCroc::update(float dt) {
    if (!cnCge) return;
    tmr += dt;
    if (tmr < kPhase) return;
    tmr = 0;
    // The visible part is the state: if the closed mouth is shown, this switch opens it.
    const bool opening = partShown(Croc_MthClsed);
    setPartShown(Croc_MthClsed, !opening);
    setPartShown(Croc_MthOpen, opening);
    setPartShown(DethObj, opening);
}

}  // namespace lilyhop
