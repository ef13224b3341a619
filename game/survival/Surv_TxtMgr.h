#pragma once
// Surv_TxtMgr: the survival score display. It zeroes the run's score at start,
// refreshes 0.2 s after each change request (so points won close together are
// shown, and pulsed, as one change: +1, +2, +3 pulse by 1.4, 1.5, 1.6; other
// gains do not pulse) and stores a new best under "BstScre" at the first
// refresh after it is beaten. Numbers are plain digits.
#include "engine/components/text.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/survival/survival_state.h"

namespace lilyhop {

class Surv_TxtMgr : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Surv_TxtMgr";
    // The session's record this component owns.
    Surv_TxtMgrRecord& rec() const { return Surv_TxtMgrRecord::in(session()); }
    static void describe(engine::TypeBuilder<Surv_TxtMgr>& t);

    static constexpr float kRefreshDelay = 0.2f;

    engine::CompRef<engine::Text> txt_CurAmnt;
    engine::ObjectRef GO_Txt_Curamnt;
    engine::CompRef<engine::Text> txt_BstAmnt;
    engine::CompRef<engine::Text> GO_Txt_Scre;
    engine::CompRef<engine::Text> GO_Txt_Bst;
    int origScre = 0;

    void UpdtScre();
    void start() override;
    void update(float dt) override;
};

// Sets the text of a text widget, if there is one.
void showText(const engine::CompRef<engine::Text>& text, const std::string& value);

}  // namespace lilyhop
