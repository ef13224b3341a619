#pragma once
// RoadHrt: a heart on a lane: it sits at the height of yRefPosit (z 0) and
// pops into view (to 0.3 x 0.28) scalDly seconds after it starts, with its
// sound and appearance effect. It stays until collected or removed with its
// chunk.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class RoadHrt : public engine::Component {
  public:
    static constexpr const char* kTypeName = "RoadHrt";
    static void describe(engine::TypeBuilder<RoadHrt>& t) {
        t.field("yRefPosit", &RoadHrt::yRefPosit);
        t.field("scalDly", &RoadHrt::scalDly);
        t.field("SFX_Pop", &RoadHrt::SFX_Pop);
        t.field("Exp_HrtApp", &RoadHrt::Exp_HrtApp);
        t.method("PlySfx", &RoadHrt::PlySfx);
    }
    engine::ObjectRef yRefPosit;
    float scalDly = 0.5f;
    engine::TemplateRef SFX_Pop, Exp_HrtApp;
    void PlySfx();
    void start() override;
};

}  // namespace lilyhop
