#pragma once
// StgBtnMang: the lock of a stage button. At start it reads the stored
// preference named by STR_UnlckPrf (the unlock key, which is the name of the
// scene the stage loads, written by the survival run when the stage before is
// won):
//   1: the cover hides and the button works;
//   0 (also never written), or any other value (a bad one, which no part of
//      the game writes): the cover `cvr` shows and the Button on this object
//      cannot be pressed by any input (nor reached by the arrows);
//   an empty key: the cover and the button stay as the scene has them.
// The lock is decided once per scene start; a stage unlocked meanwhile shows
// open the next time the menu loads.
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class StgBtnMang : public engine::Component {
  public:
    static constexpr const char* kTypeName = "StgBtnMang";
    static void describe(engine::TypeBuilder<StgBtnMang>& t) {
        t.field("cvr", &StgBtnMang::cvr);
        t.field("STR_UnlckPrf", &StgBtnMang::STR_UnlckPrf);
    }

    // Editor: the cover drawn over the locked button.
    engine::ObjectRef cvr;
    // Editor: the unlock key.
    std::string STR_UnlckPrf;

    void start() override;
};

}  // namespace lilyhop
