#pragma once
// Surv_InitTxtMgr: shows the stored survival best ("BstScre") on a menu.
#include "engine/components/text.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class Surv_InitTxtMgr : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Surv_InitTxtMgr";
    static void describe(engine::TypeBuilder<Surv_InitTxtMgr>& t) {
        t.field("txt_Bst", &Surv_InitTxtMgr::txt_Bst);
    }
    engine::CompRef<engine::Text> txt_Bst;
    void start() override;
};

}  // namespace lilyhop
