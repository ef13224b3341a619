#pragma once
// RetroCroc: a retro crocodile that opens and closes its mouth. Its parts are
// scene objects switched on and off: the body with the mouth closed, the body
// with the mouth open, and a death object (a kill zone at the jaws) present
// only while the mouth is open. The mouth stays closed for dly + 5 s, then is
// open 5 s and closed 5 s in turn for as long as the stage runs. It moves
// nothing: the crocodile drifts with the river object it is placed on.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class RetroCroc : public engine::Component {
  public:
    static constexpr const char* kTypeName = "RetroCroc";
    static void describe(engine::TypeBuilder<RetroCroc>& t) {
        t.field("Croc_MthClsed", &RetroCroc::Croc_MthClsed);
        t.field("Croc_MthOpen", &RetroCroc::Croc_MthOpen);
        t.field("DethObj", &RetroCroc::DethObj);
        t.field("dly", &RetroCroc::dly);
        t.method("AllwCge", &RetroCroc::AllwCge);
    }

    static constexpr float kPhase = 5;  // seconds the mouth stays open, or closed

    engine::ObjectRef Croc_MthClsed;  // mouth closed
    engine::ObjectRef Croc_MthOpen;   // mouth open
    engine::ObjectRef DethObj;        // kill zone, on while the mouth is open
    float dly = 0;                    // seconds before the cycle starts
    bool cnCge = false;               // the cycle has started
    float tmr = 0;                    // seconds in the current phase

    void AllwCge();  // starts the cycle (delayed call)

    void start() override;
    void update(float dt) override;
};

}  // namespace lilyhop
