#pragma once
// Effect_Scale: scales its object to (scaleAmount, scaleAmount), or to
// (custom_Xamnt, custom_Yamnt) when isCustom is set, over `time` seconds,
// linear; with shouldDestroy the object is destroyed when the scaling ends.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "game/effects/destroy_deadline.h"

namespace lilyhop {

class Effect_Scale : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Effect_Scale";
    static void describe(engine::TypeBuilder<Effect_Scale>& t) {
        t.field("time", &Effect_Scale::time);
        t.field("scaleAmount", &Effect_Scale::scaleAmount);
        t.field("custom_Xamnt", &Effect_Scale::custom_Xamnt);
        t.field("custom_Yamnt", &Effect_Scale::custom_Yamnt);
        t.field("shouldDestroy", &Effect_Scale::shouldDestroy);
        t.field("isCustom", &Effect_Scale::isCustom);
    }

    float time = 1;              // editor: seconds of the scaling
    float scaleAmount = 1;       // editor: target scale on x and y (unless isCustom)
    float custom_Xamnt = 1;      // editor: target x scale with isCustom
    float custom_Yamnt = 1;      // editor: target y scale with isCustom
    bool shouldDestroy = false;  // editor: destroy the object after `time`
    bool isCustom = false;       // editor: use the custom x and y targets

    void start() override;
    void update(float dt) override;

  private:
    DestroyDeadline end_;
};

}  // namespace lilyhop
