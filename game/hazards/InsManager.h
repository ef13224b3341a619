#pragma once
// InsManager: the bonus flies of an arcade stage. Its clock runs only while
// AppManager::isPlaying; every 20 s of play it puts a fly (Prf_Fly) on a home
// slot drawn at random among those still free, 0.25 units above the slot's
// centre at depth 0, and plays the appearance effect (Expl_FlyAppear) on the
// slot itself. The clock goes back to 0 at every 20 s mark, also when all four
// slots are filled and no fly is placed. The previous fly is left alone: how
// long a fly stays is set on its template, and the frog eats objects tagged
// "Fly".
//
// A missing slot object or template ends the placement quietly.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

class InsManager : public engine::Component {
  public:
    // The arcade stage record, read every frame.
    CachedRecord<AppManagerRecord> stage{*this};

    static constexpr const char* kTypeName = "InsManager";
    static void describe(engine::TypeBuilder<InsManager>& t) {
        t.field("Prf_Fly", &InsManager::Prf_Fly);
        t.field("Expl_FlyAppear", &InsManager::Expl_FlyAppear);
        t.field("target0", &InsManager::target0);
        t.field("target1", &InsManager::target1);
        t.field("target2", &InsManager::target2);
        t.field("target3", &InsManager::target3);
    }

    static constexpr int kSlotCount = 4;
    static constexpr float kFlyInterval = 20;  // seconds of play between flies (reached: >=)
    static constexpr float kFlyRise = 0.25f;   // fly height above the slot's centre, world units

    // Editor fields.
    engine::TemplateRef Prf_Fly;                           // the fly
    engine::TemplateRef Expl_FlyAppear;                    // effect copied where a fly is placed
    engine::ObjectRef target0, target1, target2, target3;  // the home slots, in slot order

    // Working state (not editor fields).
    float tmr = 0;                 // fly clock, seconds of play
    int randomTargetSelector = 0;  // slot drawn last (0..3)
    bool targetSelected = false;   // a free slot was found at the last 20 s mark
    engine::ObjectRef thisTarget;  // the slot chosen last

    void update(float dt) override;

    // Whether home slot `slot` (0..3) is filled, from the stage record.
    bool slotFilled(int slot);

  private:
    // Draws slots until a free one comes up (none when all are filled) and
    // places the fly there.
    void chooseFlySlot();
    void placeFly(engine::SceneObject& slot);
    engine::SceneObject* slotObject(int slot) const;
};

}  // namespace lilyhop
