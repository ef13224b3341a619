#pragma once
// LogoMgr: the splash logo. ShkDly s after start, Shk plays SFX_LogoShk and
// shakes the logo's position along x by 0.5 over 0.35 s.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class LogoMgr : public engine::Component {
  public:
    static constexpr const char* kTypeName = "LogoMgr";
    static void describe(engine::TypeBuilder<LogoMgr>& t) {
        t.field("ShkDly", &LogoMgr::ShkDly);
        t.field("SFX_LogoShk", &LogoMgr::SFX_LogoShk);
        t.method("Shk", &LogoMgr::Shk);
    }

    static constexpr float kShakeX = 0.5f;      // world units
    static constexpr float kShakeTime = 0.35f;  // s

    float ShkDly = 0;                 // Editor: seconds before the shake
    engine::TemplateRef SFX_LogoShk;  // Editor: the shake sound

    void Shk();  // delayed call
    void start() override;
};

}  // namespace lilyhop
