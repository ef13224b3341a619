#pragma once
// TitleTxtMve: a title text that flies in. At start it moves to the world
// position of mveToPosit over `tme` s (easeOutQuad) after `dly` s; with
// shdRote it also makes one full turn about its vertical axis over 2 x tme
// (easeOutQuad, same delay); unless dontShk it shakes along x by 0.2 over
// 0.4 s, 3 s after the start.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class TitleTxtMve : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TitleTxtMve";
    static void describe(engine::TypeBuilder<TitleTxtMve>& t) {
        t.field("mveToPosit", &TitleTxtMve::mveToPosit);
        t.field("tme", &TitleTxtMve::tme);
        t.field("dly", &TitleTxtMve::dly);
        t.field("shdRote", &TitleTxtMve::shdRote);
        t.field("dontShk", &TitleTxtMve::dontShk);
    }

    static constexpr float kShakeX = 0.2f;      // world units
    static constexpr float kShakeTime = 0.4f;   // s
    static constexpr float kShakeDelay = 3.0f;  // s after the start

    engine::ObjectRef mveToPosit;  // Editor: where the text comes to rest
    float tme = 1;                 // Editor: move time, s
    float dly = 0;                 // Editor: delay, s
    bool shdRote = false;          // Editor: also spin once
    bool dontShk = false;          // Editor: no shake

    void start() override;
};

}  // namespace lilyhop
