#pragma once
// DeathAnimObj: a one-shot seven-frame animation (such as the eating
// animation a snake leaves where it caught the frog) that removes its object
// at the end.
//
// The start step takes the own sprite renderer and schedules Sprite0 with no
// delay, so the first frame shows in the frame the object starts. Sprite0 ..
// Sprite6 show Sprit0 .. Sprit6, each scheduling the next after `animTmr`
// seconds; Sprite7 destroys the object, 7 x animTmr seconds after start.
//
// Without a sprite renderer nothing shows, but the object is still removed
// on time.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class SpriteRenderer;
}

namespace lilyhop {

class DeathAnimObj : public engine::Component {
  public:
    static constexpr const char* kTypeName = "DeathAnimObj";
    static void describe(engine::TypeBuilder<DeathAnimObj>& t) {
        t.field("Sprit0", &DeathAnimObj::Sprit0);
        t.field("Sprit1", &DeathAnimObj::Sprit1);
        t.field("Sprit2", &DeathAnimObj::Sprit2);
        t.field("Sprit3", &DeathAnimObj::Sprit3);
        t.field("Sprit4", &DeathAnimObj::Sprit4);
        t.field("Sprit5", &DeathAnimObj::Sprit5);
        t.field("Sprit6", &DeathAnimObj::Sprit6);
        t.field("animTmr", &DeathAnimObj::animTmr);
        t.method("Sprite0", &DeathAnimObj::Sprite0);
        t.method("Sprite1", &DeathAnimObj::Sprite1);
        t.method("Sprite2", &DeathAnimObj::Sprite2);
        t.method("Sprite3", &DeathAnimObj::Sprite3);
        t.method("Sprite4", &DeathAnimObj::Sprite4);
        t.method("Sprite5", &DeathAnimObj::Sprite5);
        t.method("Sprite6", &DeathAnimObj::Sprite6);
        t.method("Sprite7", &DeathAnimObj::Sprite7);
    }

    // Editor fields.
    engine::SpriteRef Sprit0, Sprit1, Sprit2, Sprit3, Sprit4, Sprit5, Sprit6;  // the frames
    float animTmr = 0;                                                         // seconds per frame

    // Working state (not an editor field).
    engine::CompRef<engine::SpriteRenderer> S_Rend;  // own sprite renderer, taken at start

    void start() override;

    // Frame steps: each shows its frame and schedules the next after animTmr.
    void Sprite0();
    void Sprite1();
    void Sprite2();
    void Sprite3();
    void Sprite4();
    void Sprite5();
    void Sprite6();
    // Destroys the object.
    void Sprite7();

  private:
    void showFrame(const engine::SpriteRef& frame, const char* next);
};

}  // namespace lilyhop
