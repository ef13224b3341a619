#pragma once
// The nine-frame hop animation that every frog runs as a chain of delayed
// calls: editor fields FrgJmp_Spr0 .. FrgJmp_Spr8 and the operations
// FrgJumpAnim0 .. FrgJumpAnim8 and JmpAnimEnd. One description for every
// frog class that has them.
#include "engine/core/component_type.h"

namespace lilyhop {

template <class Frog>
void describeHopFrames(engine::TypeBuilder<Frog>& t) {
    t.field("FrgJmp_Spr0", &Frog::FrgJmp_Spr0);
    t.field("FrgJmp_Spr1", &Frog::FrgJmp_Spr1);
    t.field("FrgJmp_Spr2", &Frog::FrgJmp_Spr2);
    t.field("FrgJmp_Spr3", &Frog::FrgJmp_Spr3);
    t.field("FrgJmp_Spr4", &Frog::FrgJmp_Spr4);
    t.field("FrgJmp_Spr5", &Frog::FrgJmp_Spr5);
    t.field("FrgJmp_Spr6", &Frog::FrgJmp_Spr6);
    t.field("FrgJmp_Spr7", &Frog::FrgJmp_Spr7);
    t.field("FrgJmp_Spr8", &Frog::FrgJmp_Spr8);
    t.method("FrgJumpAnim0", &Frog::FrgJumpAnim0);
    t.method("FrgJumpAnim1", &Frog::FrgJumpAnim1);
    t.method("FrgJumpAnim2", &Frog::FrgJumpAnim2);
    t.method("FrgJumpAnim3", &Frog::FrgJumpAnim3);
    t.method("FrgJumpAnim4", &Frog::FrgJumpAnim4);
    t.method("FrgJumpAnim5", &Frog::FrgJumpAnim5);
    t.method("FrgJumpAnim6", &Frog::FrgJumpAnim6);
    t.method("FrgJumpAnim7", &Frog::FrgJumpAnim7);
    t.method("FrgJumpAnim8", &Frog::FrgJumpAnim8);
    t.method("JmpAnimEnd", &Frog::JmpAnimEnd);
}

}  // namespace lilyhop
