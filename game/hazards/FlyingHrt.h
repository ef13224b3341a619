#pragma once
// FlyingHrt: a collected heart flying to the heart icon ("HeartImg") in 0.2 s;
// the icon jumps (x1.4, then to 0.96 x 1.11) and, on arrival, the heart plays
// its effect on the icon, asks the survival manager for a quarter of the
// multiplier slider (addMult, a flag: two arrivals before it is handled count
// once) and is gone.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class FlyingHrt : public engine::Component {
  public:
    static constexpr const char* kTypeName = "FlyingHrt";
    static void describe(engine::TypeBuilder<FlyingHrt>& t) {
        t.field("Exp_HrtExp", &FlyingHrt::Exp_HrtExp);
        t.method("PlyExp", &FlyingHrt::PlyExp);
    }
    engine::ObjectRef targ;
    engine::TemplateRef Exp_HrtExp;
    void PlyExp();
    void start() override;
};

}  // namespace lilyhop
