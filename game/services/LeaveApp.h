#pragma once
// LeaveApp: the quit button; ends the game after the current frame.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class LeaveApp : public engine::Component {
  public:
    static constexpr const char* kTypeName = "LeaveApp";
    static void describe(engine::TypeBuilder<LeaveApp>& t) { t.method("leave", &LeaveApp::leave); }
    void leave();
};

}  // namespace lilyhop
