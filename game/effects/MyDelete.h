#pragma once
// MyDelete: destroys its object destroyTime seconds (scaled time) after its
// start step. The same effect as AutoDelete under the field name some
// templates use.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "game/effects/destroy_deadline.h"

namespace lilyhop {

class MyDelete : public engine::Component {
  public:
    static constexpr const char* kTypeName = "MyDelete";
    static void describe(engine::TypeBuilder<MyDelete>& t) {
        t.field("destroyTime", &MyDelete::destroyTime);
    }

    float destroyTime = 1;  // editor: seconds the object lives after its start step

    void start() override;
    void update(float dt) override;

  private:
    DestroyDeadline end_;
};

}  // namespace lilyhop
