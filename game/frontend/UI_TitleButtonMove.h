#pragma once
// UI_TitleButtonMove: a title button that springs in. At start it moves to
// the x and y of buttonPosition over moveTime s, easeOutBack, after `delay` s.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class UI_TitleButtonMove : public engine::Component {
  public:
    static constexpr const char* kTypeName = "UI_TitleButtonMove";
    static void describe(engine::TypeBuilder<UI_TitleButtonMove>& t) {
        t.field("buttonPosition", &UI_TitleButtonMove::buttonPosition);
        t.field("moveTime", &UI_TitleButtonMove::moveTime);
        t.field("delay", &UI_TitleButtonMove::delay);
    }

    engine::ObjectRef buttonPosition;  // Editor: where the button comes to rest
    float moveTime = 1;                // Editor: s
    float delay = 0;                   // Editor: s

    void start() override;
};

}  // namespace lilyhop
