#include "game/retro/InsectManagerRetro.h"

#include "engine/core/session.h"
#include "game/retro/retro_parts.h"
#include "game/retro/retro_state.h"

namespace lilyhop {

engine::ObjectRef& InsectManagerRetro::insect(int slot) {
    engine::ObjectRef* insects[] = {&insect0, &insect1, &insect2, &insect3, &insect4};
    return *insects[slot];
}

void InsectManagerRetro::start() {
    for (int n = 0; n < AppManager_RetroRecord::kSlots; ++n) setPartShown(insect(n), false);
}

void InsectManagerRetro::update(float dt) {
    tmr += dt;
    if (tmr >= kEvery && AppManager_RetroRecord::in(session()).targetCounter <= kLastDrawAfter) {
        tmr = 0;
        ChooseFly();
    }
}

void InsectManagerRetro::ChooseFly() {
    using R = AppManager_RetroRecord;
    // Draws again while the slot is filled. Called with at most three slots
    // filled the draw always ends; with all five filled nothing is shown.
    FlySelected = false;
    bool anyFree = false;
    for (int n = 0; n < R::kSlots; ++n) anyFree = anyFree || !R::in(session()).slotDone(n);
    while (anyFree && !FlySelected) {
        rndFlySlec = session().random().integer(0, R::kSlots);
        if (R::in(session()).slotDone(rndFlySlec)) continue;
        FlySelected = true;
        setPartShown(insect(rndFlySlec), true);
        currectInsect = insect(rndFlySlec);
    }
    invoke("TurnOffCurrentInsect", kShownFor);
}

void InsectManagerRetro::TurnOffCurrentInsect() {
    setPartShown(currectInsect, false);
}

}  // namespace lilyhop
