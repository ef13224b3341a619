#pragma once
// UI_NavMang: the panel carousel of a menu scene. Three panels stand side by
// side (first panel, mode select, stage select); the navigation operations,
// bound to the panels' buttons, slide them together so that the next one
// comes into view, with a whoosh.
//
// The carousel has four slots: the x positions of UI_OffScrnLft (off screen
// left), UI_Init (on screen), UI_ModSlec (one to the right) and UI_StgSlec
// (two to the right), read once at start. Each operation moves every panel it
// names to a slot over 0.5 s, linear, after 0.2 s, and plays the whoosh at
// 0.201 s:
//
//   operation     first panel  mode select  stage select  on screen after
//   Stat          off left     on screen    one right     mode select
//   ModBack       on screen    one right    two right     first panel
//   StgSlec       (stays)      off left     on screen     stage select
//   StgSlecBack   (stays)      on screen    one right     mode select
//
// Targets are absolute slots, so a repeated press, or a press while the panels
// still move, ends in the same layout as a single one. Nothing is stored: a
// reloaded menu starts on the first panel.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class UI_NavMang : public engine::Component {
  public:
    static constexpr const char* kTypeName = "UI_NavMang";
    static void describe(engine::TypeBuilder<UI_NavMang>& t) {
        t.field("UI_OffScrnLft", &UI_NavMang::UI_OffScrnLft);
        t.field("UI_Init", &UI_NavMang::UI_Init);
        t.field("UI_ModSlec", &UI_NavMang::UI_ModSlec);
        t.field("UI_StgSlec", &UI_NavMang::UI_StgSlec);
        t.field("SFX_Woos", &UI_NavMang::SFX_Woos);
        t.method("Stat", &UI_NavMang::Stat);
        t.method("ModBack", &UI_NavMang::ModBack);
        t.method("StgSlec", &UI_NavMang::StgSlec);
        t.method("StgSlecBack", &UI_NavMang::StgSlecBack);
        t.method("PlyWhoo", &UI_NavMang::PlyWhoo);
    }

    static constexpr float kMoveDelay = 0.2f;      // s before the panels move
    static constexpr float kMoveTime = 0.5f;       // s of the move
    static constexpr float kWhooshDelay = 0.201f;  // s from the press to the whoosh

    // Editor: the off-screen marker (only its x counts) and the three panels.
    engine::ObjectRef UI_OffScrnLft, UI_Init, UI_ModSlec, UI_StgSlec;
    // Editor: the whoosh sound.
    engine::TemplateRef SFX_Woos;

    // World x of the four objects at start: the carousel's slots.
    float OffScrn_OrigXpos = 0, Init_OrigXpos = 0, ModSlec_OrigXpos = 0, StgSlec_OrigXpos = 0;

    void Stat();         // first panel -> mode select
    void ModBack();      // mode select -> first panel
    void StgSlec();      // mode select -> stage select
    void StgSlecBack();  // stage select -> mode select
    void PlyWhoo();      // plays the whoosh (delayed call)

    void start() override;

  private:
    // Schedules the whoosh and moves each named panel to its slot; a null
    // slot leaves that panel where it is.
    void slide(const float* init, const float* modSlec, const float* stgSlec);
};

}  // namespace lilyhop
