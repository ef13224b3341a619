#pragma once
// MyFaScript: fades its object (every coloured component on it and its
// children) to alpha 0 over disappearTime seconds, linear, after dely seconds.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class MyFaScript : public engine::Component {
  public:
    static constexpr const char* kTypeName = "MyFaScript";
    static void describe(engine::TypeBuilder<MyFaScript>& t) {
        t.field("disappearTime", &MyFaScript::disappearTime);
        t.field("dely", &MyFaScript::dely);
    }

    float disappearTime = 1;  // editor: seconds of the fade
    float dely = 0;           // editor: seconds before the fade

    void start() override;
};

}  // namespace lilyhop
