#pragma once
// LfeReplen: watches the score and earns one extra life at each multiple of
// 750 up to 6750. Each milestone reached for the first time in the run sets
// its flag (LfeReplenRecord) and AppManagerRecord::AddFrg; the stage manager
// grants the life. AddFrg is one flag, so milestones passed together (700 ->
// 1600 in one frame) set both flags but earn one life.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

class LfeReplen : public engine::Component {
  public:
    // The score, read every frame.
    CachedRecord<UI_TextManagerRecord> score{*this};

    // Its record, in the session (shared_state.h).
    CachedRecord<LfeReplenRecord> rec{*this};

    static constexpr const char* kTypeName = "LfeReplen";
    static void describe(engine::TypeBuilder<LfeReplen>&) {}

    void update(float dt) override;
};

}  // namespace lilyhop
