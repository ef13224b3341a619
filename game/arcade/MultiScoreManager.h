#pragma once
// MultiScoreManager: a bonus meter on a slider (0..1). Each request
// (plusMulti, in MultiScoreManagerRecord) raises it by 0.2; it drains by
// itself, a full meter in 15 s of scaled time. When it fills, the bonus turns
// on (multiIsAlive): a sound, the "active" label, and a copy of TEXT_X3Bonus
// that rises, fades and shakes for 2 s and is then destroyed. When the meter
// has drained to 0 the bonus ends. While the bonus is on, a request stays
// pending until it ends.
//
// Nothing in the game raises plusMulti yet, so in play the meter starts empty
// and stays empty.
#include "engine/components/slider.h"
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"
#include "game/effects/destroy_deadline.h"

namespace lilyhop {

class MultiScoreManager : public engine::Component {
  public:
    // Its record, in the session (shared_state.h).
    CachedRecord<MultiScoreManagerRecord> rec{*this};

    static constexpr const char* kTypeName = "MultiScoreManager";
    static void describe(engine::TypeBuilder<MultiScoreManager>& t) {
        t.field("slideObject", &MultiScoreManager::slideObject);
        t.field("TEXT_X3isActive", &MultiScoreManager::TEXT_X3isActive);
        t.field("TEXT_X3Bonus", &MultiScoreManager::TEXT_X3Bonus);
        t.field("thisTextX3Bonus", &MultiScoreManager::thisTextX3Bonus);
        t.field("SFX_MultiIsAlive", &MultiScoreManager::SFX_MultiIsAlive);
    }

    engine::CompRef<engine::Slider> slideObject;  // editor: the meter
    engine::ObjectRef TEXT_X3isActive;            // editor: label shown while active
    engine::TemplateRef TEXT_X3Bonus;             // editor: text copied when it turns on
    engine::ObjectRef thisTextX3Bonus;            // the copy
    engine::TemplateRef SFX_MultiIsAlive;         // editor: sound when it turns on

    static constexpr float kStep = 0.2f;            // meter gained per request
    static constexpr float kDrainSeconds = 15;      // a full meter empties in this time
    static constexpr float kBonusTextLife = 2.01f;  // seconds the copied text lives

    // Hides the label, turns the bonus off and empties the meter.
    void start() override;
    // Drains, takes a request, turns the bonus on or off (in that order).
    void update(float dt) override;

  private:
    void turnOn();
    DestroyDeadline bonusTextEnd_;
};

}  // namespace lilyhop
