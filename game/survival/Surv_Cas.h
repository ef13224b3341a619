#pragma once
// Surv_Cas: a mover of a hand-made row that may reverse. At start it takes its
// row marker's height (0.3 below it with needYOffst), faces MainSprit its way
// (y-rotation 0 moving left, 180 moving right, as row objects do), adds 0.0025
// to sped and pushes itself once; each frame it wraps at the border it moves towards, like
// a row object. With rvs it turns once the time since its last turn exceeds
// nxtRvsTme (editor-set for the first turn): stopped, pushed the other way,
// MainSprit turned half a turn about y, and the next nxtRvsTme drawn as a
// whole 2..7 s. SFX_Turn, when set, plays at a turn the frog can see (the
// mover within kHearing of the frog's height).
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class Rigidbody2D;
}

namespace lilyhop {

class Surv_Cas : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Surv_Cas";
    static void describe(engine::TypeBuilder<Surv_Cas>& t);

    static constexpr float kExtraPush = 0.0025f;
    static constexpr float kYOffset = 0.3f;
    static constexpr int kTurnMin = 2, kTurnMax = 7;  // whole seconds between turns
    static constexpr float kHearing = 8;              // world units

    // ---- editor fields
    float sped = 0;                // the push (force); 0.0025 is added at start
    bool lft = false;              // moves to the left
    engine::ObjectRef rwYMark;     // the row marker whose y it takes
    bool needYOffst = false;       // stand 0.3 below the marker
    bool rvs = false;              // reverses from time to time
    float nxtRvsTme = 3;           // s to the next turn (editor: the first)
    engine::ObjectRef MainSprit;   // flipped at each turn
    engine::TemplateRef SFX_Turn;  // optional turn sound

    // ---- working state
    float tmr = 0;  // s since the last turn
    int turns = 0;  // turns made
    engine::CompRef<engine::Rigidbody2D> rigBdy;
    engine::ObjectRef L_HorizReset, R_HorizReset, frg;

    void start() override;
    void update(float dt) override;

  private:
    void turn();
};

}  // namespace lilyhop
