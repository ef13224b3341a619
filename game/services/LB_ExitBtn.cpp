/*
 * Moves the menu selection between the continue and rank buttons as the leaderboard panel opens
 * and closes, and clears out its rows on leaving.
 */
#include "game/services/LB_ExitBtn.h"

#include "engine/components/ui_selection.h"
#include "engine/core/world.h"

namespace lilyhop {

void LB_ExitBtn::turnOnLBexit() {
    if (LBexit_Obj) LBexit_Obj->setActive(true);
    engine::UiSelection::clear(world());
    engine::UiSelection::select(world(), cont_Bttn.get());
}

void LB_ExitBtn::DestroyCells() {
    invoke("turnOffLBexit", kExitDelay);
    // Entries from an earlier call are dropped, so the loop below handles only rows found now.
    LB_Cells.clear();
    for (engine::SceneObject* cell : world().findAllWithTag(kCellTag)) LB_Cells.emplace_back(cell);
    for (auto& cell : LB_Cells)
        if (cell) world().destroy(cell.get());
}

void LB_ExitBtn::turnOffLBexit() {
    engine::UiSelection::clear(world());
    engine::UiSelection::select(world(), rank_Bttn.get());
    if (LBexit_Obj) LBexit_Obj->setActive(false);
}

}  // namespace lilyhop
