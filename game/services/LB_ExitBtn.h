#pragma once
// LB_ExitBtn: the buttons around a leaderboard panel.
// - turnOnLBexit: shows the panel's exit object and selects the continue button.
// - DestroyCells: destroys every row tagged "LB_Cell" (kept in LB_Cells while
//   that happens) and, 0.1 s later, turnOffLBexit.
// - turnOffLBexit: selects the rank button again and hides the exit object.
// Missing objects are skipped.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class LB_ExitBtn : public engine::Component {
  public:
    static constexpr const char* kTypeName = "LB_ExitBtn";
    static void describe(engine::TypeBuilder<LB_ExitBtn>& t) {
        t.field("LB_Cells", &LB_ExitBtn::LB_Cells);
        t.field("LBexit_Obj", &LB_ExitBtn::LBexit_Obj);
        t.field("cont_Bttn", &LB_ExitBtn::cont_Bttn);
        t.field("rank_Bttn", &LB_ExitBtn::rank_Bttn);
        t.method("turnOnLBexit", &LB_ExitBtn::turnOnLBexit);
        t.method("DestroyCells", &LB_ExitBtn::DestroyCells);
        t.method("turnOffLBexit", &LB_ExitBtn::turnOffLBexit);
    }
    static constexpr const char* kCellTag = "LB_Cell";
    static constexpr float kExitDelay = 0.1f;  // s from DestroyCells to turnOffLBexit

    std::vector<engine::ObjectRef> LB_Cells;
    engine::ObjectRef LBexit_Obj;  // the panel's exit object
    engine::ObjectRef cont_Bttn;   // the continue button inside it
    engine::ObjectRef rank_Bttn;   // the button that opened the panel

    void turnOnLBexit();
    void DestroyCells();
    void turnOffLBexit();
};

}  // namespace lilyhop
