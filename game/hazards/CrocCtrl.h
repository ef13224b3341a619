#pragma once
// CrocCtrl: a crocodile drawn with an image widget whose mouth runs an
// eight-frame cycle for ever. The open mouth `DethMoth` (a kill zone) is
// switched on when the fifth frame shows and off when the seventh does:
//
//   step    frame  kill zone    next after
//   Sprit0  Sprt0  off          SprCgIntrl
//   Sprit1  Sprt1  off          SprCgIntrl
//   Sprit2  Sprt2  off          SprCgIntrl
//   Sprit3  Sprt3  off          SprCgIntrl
//   Sprit4  Sprt4  switched on  SprCgIntrl
//   Sprit5  Sprt5  on           1.5 s (the mouth stays open longest)
//   Sprit6  Sprt6  switched off SprCgIntrl
//   Sprit7  Sprt7  off          SprCgIntrl, back to Sprit0
//
// One cycle lasts 7 x SprCgIntrl + 1.5 s, of which the mouth kills for
// SprCgIntrl + 1.5 s. The start step shows Sprt0 with the zone off and starts
// the cycle after a random 0, 1 or 2 s, so crocodiles of one scene snap out of
// step with one another (and stay so, being driven by the same clock).
//
// Scene set-up: the kill zone is a separate object with a trigger collider,
// switched by activating it. A missing image or kill zone only skips what it
// is needed for; the cycle goes on.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class CrocCtrl : public engine::Component {
  public:
    static constexpr const char* kTypeName = "CrocCtrl";
    static void describe(engine::TypeBuilder<CrocCtrl>& t) {
        t.field("Sprt0", &CrocCtrl::Sprt0);
        t.field("Sprt1", &CrocCtrl::Sprt1);
        t.field("Sprt2", &CrocCtrl::Sprt2);
        t.field("Sprt3", &CrocCtrl::Sprt3);
        t.field("Sprt4", &CrocCtrl::Sprt4);
        t.field("Sprt5", &CrocCtrl::Sprt5);
        t.field("Sprt6", &CrocCtrl::Sprt6);
        t.field("Sprt7", &CrocCtrl::Sprt7);
        t.field("SprCgIntrl", &CrocCtrl::SprCgIntrl);
        t.field("DethMoth", &CrocCtrl::DethMoth);
        t.method("Sprit0", &CrocCtrl::Sprit0);
        t.method("Sprit1", &CrocCtrl::Sprit1);
        t.method("Sprit2", &CrocCtrl::Sprit2);
        t.method("Sprit3", &CrocCtrl::Sprit3);
        t.method("Sprit4", &CrocCtrl::Sprit4);
        t.method("Sprit5", &CrocCtrl::Sprit5);
        t.method("Sprit6", &CrocCtrl::Sprit6);
        t.method("Sprit7", &CrocCtrl::Sprit7);
    }

    static constexpr float kOpenMouthTime = 1.5f;  // seconds Sprt5 shows
    static constexpr int kMaxStartOffset = 2;      // start offset: 0 .. this many whole seconds

    // Editor fields.
    engine::SpriteRef Sprt0, Sprt1, Sprt2, Sprt3, Sprt4, Sprt5, Sprt6, Sprt7;  // mouth cycle
    float SprCgIntrl = 0;        // seconds between frames (all but Sprt5's 1.5 s)
    engine::ObjectRef DethMoth;  // kill zone of the open mouth

    // Working state (not an editor field).
    float dlyStrat = 0;  // start offset of the cycle drawn at start: 0, 1 or 2 s

    void start() override;

    // The cycle steps (see the table above); each schedules the next.
    void Sprit0();
    void Sprit1();
    void Sprit2();
    void Sprit3();
    void Sprit4();
    void Sprit5();
    void Sprit6();
    void Sprit7();

  private:
    // Shows `frame` on the own image widget (when there is one) and schedules `next`.
    void showFrame(const engine::SpriteRef& frame, const char* next, float after);
    void setMouthActive(bool on);
};

}  // namespace lilyhop
