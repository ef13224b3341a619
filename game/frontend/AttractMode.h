#pragma once
// AttractMode: the idle watch of the title and the menu. When no key, pad
// button, pointer or touch has been pressed and the selection has not moved
// for idleTime seconds (real time) while the scene sits on its first screen,
// a demonstration starts: the autopilot plays demoScene behind the banner
// Prf_Banner, and any input returns to returnScene (see attract_demo.h). The
// demonstration writes no stored preference.
//
// With watchPanel set, the idle time counts only while that panel is active
// and rests where the scene put it (the menu's first panel on screen) with no
// dialog over it: no other panel holds the keys and the selection, if any, is
// one of the panel's own widgets. Elsewhere the clock stands at 0.
#include <cstdint>
#include <string>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class AttractMode : public engine::Component {
  public:
    static constexpr const char* kTypeName = "AttractMode";
    static void describe(engine::TypeBuilder<AttractMode>& t) {
        t.field("idleTime", &AttractMode::idleTime);
        t.field("demoScene", &AttractMode::demoScene);
        t.field("returnScene", &AttractMode::returnScene);
        t.field("watchPanel", &AttractMode::watchPanel);
        t.field("Prf_Banner", &AttractMode::Prf_Banner);
    }

    float idleTime = 20;                      // Editor: s untouched before the demo
    std::string demoScene = "Arcade_Stage1";  // Editor: the stage the bot plays
    std::string returnScene = "Title";        // Editor: loaded when the demo ends
    engine::ObjectRef watchPanel;             // Editor: optional, see above
    engine::TemplateRef Prf_Banner;           // Editor: "press any key" banner

    // Seconds untouched so far.
    float idle() const { return idle_; }

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update(float dt) override;

  private:
    bool watchedPanelHome() const;

    float idle_ = 0;
    bool pressed_ = false;
    int listener_ = 0;
    std::uint64_t pointerPresses_ = 0;
    engine::ObjectRef lastSelected_;
    float panelHomeX_ = 0;
};

}  // namespace lilyhop
