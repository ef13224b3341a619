#pragma once
// BackKeyButton: the back key of a scene without a pause dialog (the
// platform-hopping test, the dinosaur's playground). Put it on the scene's
// way-out button (its MENU): while it is enabled, the back input (Escape, the
// system back key, any pad's Start or Back) and the pad's east button press
// that button, as a click or a tap would. It takes only presses that no panel
// holds: with a panel open the panel's own back button wins.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class BackKeyButton : public engine::Component {
  public:
    static constexpr const char* kTypeName = "BackKeyButton";
    static void describe(engine::TypeBuilder<BackKeyButton>&) {}

    // Presses the button on this object; false if it cannot be pressed.
    bool pressButton();

    void onEnable() override;
    void onDisable() override;

  private:
    int backListener_ = 0;
    int eastListener_ = 0;
};

}  // namespace lilyhop
