/*
 * Builds a row of disks and keeps it moving until the frog has left it behind. start creates the
 * disks, spreads them between the borders and pushes them once; the disks it laid then go to
 * placeKillObjects, which tells the child kill objects which disks to position themselves by.
 * After that, update only wraps disks and removes the row.
 */
#include "game/survival/ObjRowCtrller.h"

#include <cmath>

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/hazards/lane_drift.h"
#include "game/survival/Surv_DethObj.h"

namespace lilyhop {

std::pair<float, float> ObjRowCtrller::spedRange(bool l1, bool l2, bool l3, bool l4, bool l5) {
    if (l5) return {0.019f, 0.021f};
    if (l4) return {0.017f, 0.019f};
    if (l3) return {0.015f, 0.017f};
    if (l2) return {0.009f, 0.015f};
    if (l1) return {0.007f, 0.009f};
    return {kMinSped, kMaxSped};
}

void ObjRowCtrller::start() {
    // Surv_AppManager spawns the frog 0.01 s after its own start, so a lookup made here could come
    // too early for the first rows.
    invoke("FndPlyr", 0.02f);
    L_HorizReset = world().findWithTag(kLeftBorderTag);
    R_HorizReset = world().findWithTag(kRightBorderTag);

    const auto [low, high] = spedRange(lvl1, lvl2, lvl3, lvl4, lvl5);
    sped = session().random().real(low, high);

    const engine::Vec3 at = object().position();
    const engine::TemplateRef* kinds[] = {&Disk_Yellow, &Disk_Purple, &Disk_Blue};
    for (int i = 0; i < kDisks; ++i) {
        const int k = session().random().integer(0, 3);
        engine::SceneObject* disk = engine::instantiate(world(), *kinds[k], at, {0, 0, 0});
        if (!disk) continue;
        disk->setParent(&object());
        objs.emplace_back(disk);
    }

    const engine::SceneObject* leftBorder = L_HorizReset.get();
    const engine::SceneObject* rightBorder = R_HorizReset.get();
    if (!leftBorder || !rightBorder || objs.empty()) return;
    // Divides by the disks actually made, which the check above keeps from being zero. Borders at
    // -6 and 6 with three disks give 4: a left row lays them at -6, -2 and 2, a right row at 6, 2
    // and -2, so the wrap keeps the spacing even.
    const float spacing =
        (rightBorder->position().x - leftBorder->position().x) / static_cast<float>(objs.size());
    curXspnPosit = lft ? leftBorder->position().x : rightBorder->position().x;
    xIncr = lft ? spacing : -spacing;
    std::vector<engine::SceneObject*> laid;
    for (const engine::ObjectRef& ref : objs) {
        engine::SceneObject* disk = ref.get();
        if (!disk || !disk->getComponent<engine::Rigidbody2D>()) continue;
        disk->setPosition({curXspnPosit, at.y, at.z});
        // Reached only for a placed disk, so a skipped one leaves no hole between its neighbours.
        curXspnPosit += xIncr;
        laid.push_back(disk);
    }
    for (engine::SceneObject* disk : laid)
        disk->getComponent<engine::Rigidbody2D>()->addForce({lft ? -sped : sped, 0});
    placeKillObjects(laid);
}

void ObjRowCtrller::placeKillObjects(const std::vector<engine::SceneObject*>& laid) {
    const int n = static_cast<int>(laid.size());
    // The pair of disks 1 and 2 used below needs three disks; with fewer, the kill objects keep
    // the fields they had.
    if (n < 3) return;
    // Screen order of two disks: the left one first.
    auto ordered = [&](int a, int b) {
        return lft ? std::pair{laid[a], laid[b]} : std::pair{laid[b], laid[a]};
    };
    std::vector<Surv_DethObj*> kills;
    for (engine::SceneObject* child : object().children())
        if (auto* kill = child->getComponent<Surv_DethObj>()) kills.push_back(kill);
    for (int gap = 0; gap < n && gap < static_cast<int>(kills.size()); ++gap) {
        Surv_DethObj& kill = *kills[gap];
        kill.par = &object();
        kill.isSingle_Lft = kill.isSingle_Rgt = false;
        // The pair whose distance sets the half gap: two disks off the borders.
        const int pairAt = (gap == 0 || gap == n - 1) ? 1 : gap;
        // With three disks every gap uses disks 1 and 2; for the last gap, its own index plus one
        // would run past the end of laid.
        const auto [left, right] = ordered(pairAt, pairAt + 1);
        kill.RvrObj_L = left;
        kill.RvrObj_R = right;
        if (gap != 0 && gap != n - 1) continue;
        // Gap 0 lies between the border disk and disk 1: measured from disk 1.
        // The last gap lies after the last disk: measured from that disk.
        engine::SceneObject* from = gap == 0 ? laid[1] : laid[n - 1];
        // A left row lays rightwards, so gap 0 is left of disk 1 and the last
        // gap right of the last disk; a right row is the mirror image.
        const bool gapOnLeft = (gap == 0) == lft;
        // With disks at -6, -2 and 2 in a left row, half a gap is 2, so the first kill object goes
        // to -4 and the last to 4.
        if (gapOnLeft) {
            kill.isSingle_Rgt = true;
            kill.SingleObj_R = from;
        } else {
            kill.isSingle_Lft = true;
            kill.SingleObj_L = from;
        }
    }
}

void ObjRowCtrller::FndPlyr() {
    frog = world().findWithTag("Player");
}

void ObjRowCtrller::update(float) {
    const engine::SceneObject* leftBorder = L_HorizReset.get();
    const engine::SceneObject* rightBorder = R_HorizReset.get();
    if (leftBorder && rightBorder) {
        for (const engine::ObjectRef& ref : objs) {
            engine::SceneObject* disk = ref.get();
            if (!disk) continue;
            const float x = disk->position().x;
            // Checking the direction keeps a disk just moved to the far border from being sent
            // straight back.
            if (lft && x <= leftBorder->position().x) setLaneX(*disk, rightBorder->position().x);
            if (!lft && x >= rightBorder->position().x) setLaneX(*disk, leftBorder->position().x);
        }
    }
    // frog stays empty until FndPlyr has run, and without a frog the row is kept.
    const engine::SceneObject* player = frog.get();
    if (player && object().position().y < player->position().y - kRemoveBelow)
        world().destroy(&object());
}

}  // namespace lilyhop
