#pragma once
// Surv_AppManager: the manager of the platform-hopping test scene
// ("Survival_Test"). At start it marks the test mode as playing, forgets an
// old death and spawns the frog 0.01 s later; when the frog reports its death
// (hsDie) it reloads the scene in its next per-frame step, so the scene loops:
// spawn, hop, die, reload.
//
// The test mode's flags live for the whole session: isPlaying (in
// Surv_AppManagerRecord, shared with the arcade frog) is set at the first
// start and never cleared; hsDie (Surv_AppManagerDeath) is set by the test
// frog and cleared here.
// Like every survival scene it runs at 300 frames per second.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "engine/core/session.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/test_mode_flags.h"

namespace lilyhop {

// The hop test's death report, a session record.
struct Surv_AppManagerDeath {
    bool hsDie = false;  // the test frog has died; the scene reloads in the manager's next frame

    static Surv_AppManagerDeath& in(engine::Session& s) { return s.record<Surv_AppManagerDeath>(); }
};

class Surv_AppManager : public engine::Component {
  public:
    // Its record, in the session (test_mode_flags.h).
    CachedRecord<Surv_AppManagerRecord> rec{*this};

    static constexpr const char* kTypeName = "Surv_AppManager";
    static void describe(engine::TypeBuilder<Surv_AppManager>& t) {
        t.field("Prf_Froggy", &Surv_AppManager::Prf_Froggy);
        t.field("FroggySpnPos", &Surv_AppManager::FroggySpnPos);
        t.method("SpnFrg", &Surv_AppManager::SpnFrg);
    }

    // Frames per second of the survival scenes.
    static constexpr int kFrameRate = 300;
    // The scene loaded after a death.
    static constexpr const char* kSceneName = "Survival_Test";

    engine::TemplateRef Prf_Froggy;  // editor: the frog template
    engine::ObjectRef FroggySpnPos;  // editor: where the frog is placed
    engine::ObjectRef thsFrg;        // working: the frog made

    // Copies Prf_Froggy at FroggySpnPos (delayed call, 0.01 s after start).
    void SpnFrg();

    void start() override;
    void update(float dt) override;
};

}  // namespace lilyhop
