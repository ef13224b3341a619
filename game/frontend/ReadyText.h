#pragma once
// ReadyText: a banner of text pieces that slide in from the sides. With no
// flag it is the start banner of a stage: the pieces slide in over `tme` s,
// the banner shakes as they arrive, they slide out again 3 s after the start
// and the banner object is destroyed at 4 s; a whoosh plays at 0.2 s and at
// 3 s. With StgClr (stage clear) the upper, lower and third pieces slide in
// and stay; with Govr (game over) only the upper and third pieces do. Both
// play only the entry whoosh.
//
//   at start: mveIntoScrn; EntrWoosh at 0.2 s; ExtWoosh at 3 s (start banner)
//   mveIntoScrn: topTxt and ReplenishTxt to the x of mveToVect over tme,
//     linear; Govr stops here; bottomTxt too; StgClr stops here; then from
//     3 s each piece slides out by 8 along its own x (topTxt and ReplenishTxt
//     to the right, bottomTxt to the left), the banner is destroyed at 4 s and
//     shakes along x by 0.25 over 0.4 s from `tme` on; once slid out (3 s +
//     `tme`) the pieces are switched off.
// The banner draws under every modal panel (its sorting orders stay below
// the stage's game-over, pause, controls and options panels).
// An empty ReplenishTxt is skipped everywhere.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/effects/destroy_deadline.h"

namespace lilyhop {

class ReadyText : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ReadyText";
    static void describe(engine::TypeBuilder<ReadyText>& t) {
        t.field("mveToVect", &ReadyText::mveToVect);
        t.field("tme", &ReadyText::tme);
        t.field("topTxt", &ReadyText::topTxt);
        t.field("bottomTxt", &ReadyText::bottomTxt);
        t.field("ReplenishTxt", &ReadyText::ReplenishTxt);
        t.field("SFX_Wsh", &ReadyText::SFX_Wsh);
        t.field("Govr", &ReadyText::Govr);
        t.field("StgClr", &ReadyText::StgClr);
        t.method("mveIntoScrn", &ReadyText::mveIntoScrn);
        t.method("EntrWoosh", &ReadyText::EntrWoosh);
        t.method("ExtWoosh", &ReadyText::ExtWoosh);
        t.method("HidePieces", &ReadyText::HidePieces);
    }

    static constexpr float kEntryWoosh = 0.2f;  // s after start
    static constexpr float kLeave = 3.0f;       // s after start: exit whoosh and slide-out
    static constexpr float kRemove = 4.0f;      // s after start: the start banner is gone
    static constexpr float kSlideOut = 8.0f;    // world units
    static constexpr float kShakeX = 0.25f;     // world units
    static constexpr float kShakeTime = 0.4f;   // s

    engine::ObjectRef mveToVect;     // Editor: its x is where the pieces rest
    float tme = 0.3f;                // Editor: s per slide, and the shake's delay
    engine::ObjectRef topTxt;        // Editor: upper piece
    engine::ObjectRef bottomTxt;     // Editor: lower piece
    engine::ObjectRef ReplenishTxt;  // Editor: optional third piece
    engine::TemplateRef SFX_Wsh;     // Editor: whoosh
    bool Govr = false;               // Editor: the game-over banner
    bool StgClr = false;             // Editor: the stage-clear banner

    void mveIntoScrn();
    void EntrWoosh();  // delayed call
    void ExtWoosh();   // delayed call
    // The pieces have slid out: they are switched off, so their backings
    // (wider than the slide) leave no dark strips at the screen edges while
    // the banner waits to go (delayed call).
    void HidePieces();

    void start() override;
    void update(float dt) override;

  private:
    void woosh();
    DestroyDeadline removal_;
};

}  // namespace lilyhop
