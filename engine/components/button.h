#pragma once
// A button widget. Its look tints the Image on the same object (the image's
// own colour times the look's colour): normal, selected (it is the selected
// widget), pressed (briefly after a press) and non-interactable. The selected
// look always shows: where the selected tint would hardly change the image's
// colour (yellow on yellow), the button lights up (or, near white, darkens)
// instead and its image draws a border in a contrasting colour. A press (pointer,
// touch, the submit key on the selected button, or a script's click) runs the bound operations in
// order: onClickTargets[i] gets onClickMethods[i] ("Component.Method").
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/clickable.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace engine {

class Button : public Component, public Clickable {
  public:
    static constexpr const char* kTypeName = "Button";
    static void describe(TypeBuilder<Button>& t) {
        t.field("interactable", &Button::interactable);
        t.field("selectOnStart", &Button::selectOnStart);
        t.field("normalColor", &Button::normalColor);
        t.field("selectedColor", &Button::selectedColor);
        t.field("pressedColor", &Button::pressedColor);
        t.field("disabledColor", &Button::disabledColor);
        t.field("onClickTargets", &Button::onClickTargets);
        t.field("onClickMethods", &Button::onClickMethods);
        t.field("onSelectTargets", &Button::onSelectTargets);
        t.field("onSelectMethods", &Button::onSelectMethods);
    }
    bool interactable = true;
    bool selectOnStart = false;  // becomes the selected widget when the scene starts
    Color normalColor{1, 1, 1, 1};
    Color selectedColor{1, 0.92f, 0.55f, 1};
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.55f, 0.55f, 0.55f, 0.6f};
    std::vector<ObjectRef> onClickTargets;
    std::vector<std::string> onClickMethods;
    std::vector<ObjectRef> onSelectTargets;  // run when the button becomes selected
    std::vector<std::string> onSelectMethods;

    // Presses the button if it is interactable, enabled and on an active object.
    void click() override;
    bool canPress() const;
    // Called by the selection when this button becomes the selected widget.
    void selected();
    // The image colour of a selected button whose image is `base`: `selected`
    // times `base`, or a clear lighter (near white: darker) step from the
    // normal look when that tint would hardly show.
    static Color selectedLook(Color base, Color normal, Color selected);
    // The selected tint changes no channel of `base` by a clear step.
    static bool tintHardlyShows(Color base, Color normal, Color selected);
    // A border colour that stands out on a button drawn in `look`.
    static Color frameFor(Color look);

    void start() override;
    void update(float dt) override;

  private:
    float pressedFor_ = 0;
    Color base_{1, 1, 1, 1};  // the image's colour before any look  // seconds of unscaled time the
                              // pressed look stays
};

}  // namespace engine
