#pragma once
// ObjRowCtrller: one row of the platform-hopping test scene, three coloured
// disks that slide across the screen together.
//
// Start: looks up the frog 0.02 s later (FndPlyr) and the wrap borders
// ("L_HorizReset", "R_HorizReset") now; draws its push `sped`; copies three
// disks drawn at random from Disk_Yellow, Disk_Purple and Disk_Blue as its
// children; lays them out one spacing apart (spacing = border span / number of
// disks), a left-moving row from the left border rightwards, a right-moving
// row from the right border leftwards; pushes each disk once with (-sped, 0)
// or (+sped, 0). Disks without a rigid body are neither placed nor pushed.
//
// Speed: with none of lvl1 ... lvl5 set, sped is drawn from [0.005, 0.02].
// A level flag makes the row draw from that level's narrower range instead
// (lvl1 [0.007, 0.009], lvl2 [0.009, 0.015], lvl3 [0.015, 0.017], lvl4
// [0.017, 0.019], lvl5 [0.019, 0.021]; the highest level set wins), so a level
// designer can pin the rows of a stretch to a pace. The shipped row templates
// set no level and keep the wide draw.
//
// The disks are made only at start, so the row template cannot name them in
// its kill objects: the row fills in the disk fields of every Surv_DethObj
// among its children, kill object k for the gap after disk k in laying order.
// The gaps next to the disk that starts on a border (which wraps to the other
// border at once) are placed one-sided from the neighbouring disk; the others
// sit in the middle of their two disks.
//
// Each frame the row wraps its disks like lane objects, at or past the border
// they drift towards to the other border's x, and destroys itself (disks and
// kill objects with it) once it lies more than 7 units below the frog.
#include <utility>
#include <vector>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class ObjRowCtrller : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ObjRowCtrller";
    static void describe(engine::TypeBuilder<ObjRowCtrller>& t) {
        t.field("Disk_Yellow", &ObjRowCtrller::Disk_Yellow);
        t.field("Disk_Purple", &ObjRowCtrller::Disk_Purple);
        t.field("Disk_Blue", &ObjRowCtrller::Disk_Blue);
        t.field("lft", &ObjRowCtrller::lft);
        t.field("lvl1", &ObjRowCtrller::lvl1);
        t.field("lvl2", &ObjRowCtrller::lvl2);
        t.field("lvl3", &ObjRowCtrller::lvl3);
        t.field("lvl4", &ObjRowCtrller::lvl4);
        t.field("lvl5", &ObjRowCtrller::lvl5);
        t.method("FndPlyr", &ObjRowCtrller::FndPlyr);
    }

    static constexpr int kDisks = 3;
    // Push range of a row without a level flag (force units).
    static constexpr float kMinSped = 0.005f, kMaxSped = 0.02f;
    // A row this far below the frog is removed, world units.
    static constexpr float kRemoveBelow = 7;

    // The push range of a row with these level flags: [first, second].
    static std::pair<float, float> spedRange(bool l1, bool l2, bool l3, bool l4, bool l5);

    engine::TemplateRef Disk_Yellow, Disk_Purple, Disk_Blue;  // editor: disk templates
    bool lft = false;                                         // editor: the row moves left
    bool lvl1 = false, lvl2 = false, lvl3 = false, lvl4 = false, lvl5 = false;  // editor

    // ---- working state
    float sped = 0;                                // push of each disk, force units
    std::vector<engine::ObjectRef> objs;           // the disks, in laying order
    float xIncr = 0;                               // step from one disk to the next, world units
    float curXspnPosit = 0;                        // x of the next disk laid
    engine::ObjectRef L_HorizReset, R_HorizReset;  // the wrap borders
    engine::ObjectRef frog;                        // the object tagged "Player"

    // Finds the frog (delayed call, 0.02 s after start).
    void FndPlyr();

    void start() override;
    void update(float dt) override;

  private:
    // Fills in the disk fields of the kill objects among the row's children.
    void placeKillObjects(const std::vector<engine::SceneObject*>& laid);
};

}  // namespace lilyhop
