#pragma once
// ControlsBtnMgr: the controls panel shown over a running stage. Opening
// scales the panel in over 0.3 s and stops the game (time scale 0) once it is
// fully open; closing restores the time scale first, then scales the panel
// out over 0.2 s and hides it. Opening is ignored from the first press until
// the panel is closed again, so a double press opens it once. While open it
// owns the keys (engine::UiSelection panels) from `continueBttn`, which the
// back input also presses; closed while still opening, it stops no time.
//
// States: Closed (cnPress, panel hidden) -> BttnAppear -> Opening (game runs)
// -> StopTime -> Open (time scale 0) -> BttnDisappear -> Closing (time scale 1)
// -> StartTime -> Closed.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class ControlsBtnMgr : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ControlsBtnMgr";
    static void describe(engine::TypeBuilder<ControlsBtnMgr>& t) {
        t.field("controlsBttn", &ControlsBtnMgr::controlsBttn);
        t.field("SFX_BtnPress", &ControlsBtnMgr::SFX_BtnPress);
        t.field("continueBttn", &ControlsBtnMgr::continueBttn);
        t.field("controlsButton", &ControlsBtnMgr::controlsButton);
        t.method("BttnAppear", &ControlsBtnMgr::BttnAppear);
        t.method("BttnDisappear", &ControlsBtnMgr::BttnDisappear);
        t.method("StopTime", &ControlsBtnMgr::StopTime);
        t.method("StartTime", &ControlsBtnMgr::StartTime);
    }

    // Open scale of the panel, and how long the scale-in and scale-out take (s).
    static constexpr float kOpenScaleX = 0.71f;
    static constexpr float kOpenScaleY = 1.36f;
    static constexpr float kOpenTime = 0.3f;
    static constexpr float kCloseTime = 0.2f;
    // Delays of StopTime and StartTime (s): just after the scale-in / scale-out
    // ends, so the panel is seen fully open (closed) first.
    static constexpr float kStopTimeDelay = 0.301f;
    static constexpr float kStartTimeDelay = 0.201f;

    engine::ObjectRef controlsBttn;    // editor: the panel
    engine::TemplateRef SFX_BtnPress;  // editor: button sound
    engine::ObjectRef continueBttn;    // editor: selected when the panel opens
    engine::ObjectRef controlsButton;  // editor: selected when the panel closes
    bool cnPress = true;               // the panel may be opened

    // Opens the panel (button); ignored unless cnPress.
    void BttnAppear();
    // Closes the panel (button).
    void BttnDisappear();
    // Time scale 0 (delayed call, once the panel is fully open).
    void StopTime();
    // Hides the panel and allows opening again (delayed call).
    void StartTime();
};

}  // namespace lilyhop
