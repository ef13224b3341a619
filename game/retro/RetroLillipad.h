#pragma once
// RetroLillipad: a retro lily pad. Its parts are scene objects switched on and
// off: the pad in its normal colour (Orange), in its warning colour (Blue),
// and a death object present while the pad is gone under. A pad with shldDis
// cycles orange 7 s (the first time dly + 7 s), blue 7 s, gone 2 s; a pad
// without it stays orange for good. It moves nothing: the pad drifts with the
// river object it is placed on.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class RetroLillipad : public engine::Component {
  public:
    static constexpr const char* kTypeName = "RetroLillipad";
    static void describe(engine::TypeBuilder<RetroLillipad>& t) {
        t.field("Orange", &RetroLillipad::Orange);
        t.field("Blue", &RetroLillipad::Blue);
        t.field("DethObj", &RetroLillipad::DethObj);
        t.field("dly", &RetroLillipad::dly);
        t.field("shldDis", &RetroLillipad::shldDis);
        t.method("AllwCge", &RetroLillipad::AllwCge);
    }

    static constexpr float kPhase = 7;      // seconds of the orange and of the blue phase
    static constexpr float kGoneStart = 5;  // the gone phase starts its clock here: it lasts 2 s

    engine::ObjectRef Orange;   // normal colour
    engine::ObjectRef Blue;     // warning colour
    engine::ObjectRef DethObj;  // kill zone while the pad is gone
    float dly = 0;              // seconds before the cycle starts
    bool shldDis = false;       // the pad sinks
    bool cnCge = false;         // the cycle has started
    float tmr = 0;              // seconds in the current phase

    void AllwCge();  // starts the cycle (delayed call)

    void start() override;
    void update(float dt) override;
};

}  // namespace lilyhop
