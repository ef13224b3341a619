#pragma once
// SubmergeFX: the dip effect. When the frog (tag "Player") lands on the
// object, its own picture is swapped for the smaller picture `smallerObj`
// for 0.2 s, as if the object sank a little under the frog's weight.
// A second landing during a dip schedules a second restore; the first one
// ends the dip.
//
// Scene set-up: the object draws with an image widget and has a trigger
// collider; `smallerObj` is a child (or sibling) picture, hidden at start.
// Without `smallerObj` there is no dip, so the object never vanishes.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class SubmergeFX : public engine::Component {
  public:
    static constexpr const char* kTypeName = "SubmergeFX";
    static void describe(engine::TypeBuilder<SubmergeFX>& t) {
        t.field("smallerObj", &SubmergeFX::smallerObj);
        t.method("RestSpr", &SubmergeFX::RestSpr);
    }

    static constexpr float kDipTime = 0.2f;  // seconds

    // Editor field: a smaller picture of the same object, shown during the dip.
    engine::ObjectRef smallerObj;

    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    // Ends the dip: shows the own image widget again and hides smallerObj.
    void RestSpr();
};

}  // namespace lilyhop
