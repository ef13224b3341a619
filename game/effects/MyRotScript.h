#pragma once
// MyRotScript: spins its object about the screen axis, one full turn
// (counter-clockwise) every `time` seconds, linear and without end.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class MyRotScript : public engine::Component {
  public:
    static constexpr const char* kTypeName = "MyRotScript";
    static void describe(engine::TypeBuilder<MyRotScript>& t) {
        t.field("time", &MyRotScript::time);
    }

    float time = 1;  // editor: seconds per turn

    void start() override;
};

}  // namespace lilyhop
