#pragma once
// camFllw: the follow camera of the platform-hopping test scene. At start it
// stops following (cnFoll) and looks up the frog 0.15 s later, after the
// manager has spawned it. In every frame while cnFoll is set the camera stands
// at (0, frog y + yOffs, its own z): it tracks the frog's height exactly and
// stays centred. The test frog sets cnFoll at its third forward hop, so the
// first two hops leave the camera still.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "engine/core/session.h"

namespace lilyhop {

// The follow camera's switch, a session record kept across scene loads.
struct camFllwFollow {
    bool cnFoll = false;  // the camera follows the frog

    static camFllwFollow& in(engine::Session& s) { return s.record<camFllwFollow>(); }
};

class camFllw : public engine::Component {
  public:
    static constexpr const char* kTypeName = "camFllw";
    static void describe(engine::TypeBuilder<camFllw>& t) {
        t.field("yOffs", &camFllw::yOffs);
        t.method("FndPlyr", &camFllw::FndPlyr);
    }

    float yOffs = 0;         // editor: height of the camera above the frog, world units
    engine::ObjectRef frog;  // working: the object tagged "Player"

    // Finds the frog (delayed call, 0.15 s after start).
    void FndPlyr();

    void start() override;
    void update(float dt) override;
};

}  // namespace lilyhop
