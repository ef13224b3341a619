#pragma once
// BG_Manag: one chunk of the survival world, on the chunk's object tagged
// "cur_BG". Lists the six landing markers (jmpPosit, bottom to top) and the
// generated rows (rwLst); 0.013 s after it starts it makes each row that is
// nearly as fast as the one before (within 0.002) faster by 0.002..0.005, so
// neighbouring rows never look alike; and it removes the chunk, with all in
// it, once the frog is more than 20 units above it. A chunk copied past the
// opening of an endless run has a ramp level (endless_ramp.h): its rows'
// speeds are scaled up in the same pass.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class BG_Manag : public engine::Component {
  public:
    static constexpr const char* kTypeName = "BG_Manag";
    static void describe(engine::TypeBuilder<BG_Manag>& t);

    static constexpr float kRemoveBelow = 20;  // frog y above the chunk's y

    std::vector<engine::ObjectRef> jmpPosit;  // landing markers 0..5
    std::vector<engine::ObjectRef> rwLst;     // generated rows (Surv_ObjRwCtrl)
    engine::ObjectRef plyr;
    float lstSped = 0;
    int level = 0;  // ramp level, set by the frog that copies the chunk

    void MveObjs();  // the speed pass
    void start() override;
    void update(float dt) override;
};

}  // namespace lilyhop
