#pragma once
// AutoDelete: destroys its object deleteTime seconds (scaled time) after its
// start step. Placed on templates (pop-ups, sounds, particles) to set how
// long a copy lives.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "game/effects/destroy_deadline.h"

namespace lilyhop {

class AutoDelete : public engine::Component {
  public:
    static constexpr const char* kTypeName = "AutoDelete";
    static void describe(engine::TypeBuilder<AutoDelete>& t) {
        t.field("deleteTime", &AutoDelete::deleteTime);
    }

    float deleteTime = 1;  // editor: seconds the object lives after its start step

    void start() override;
    void update(float dt) override;

  private:
    DestroyDeadline end_;
};

}  // namespace lilyhop
