/*
 * Hands a slot's press to its options panel, whose listen calls refresh back to show the wait on
 * the label.
 */
#include "game/controls/RebindButton.h"

#include "engine/components/text.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "game/controls/hop_bindings.h"

namespace lilyhop {

void RebindButton::Listen() {
    if (OptionsMenu* m = menu.get()) m->listen(*this);
}

void RebindButton::refresh(bool waiting) {
    engine::SceneObject* o = label.get();
    auto* text = o ? o->getComponent<engine::Text>() : nullptr;
    const auto which = hopActionNamed(action);
    // With no Text to write to, or an action name hopActionNamed does not know, the label stays as
    // it was.
    if (!text || !which) return;
    text->text =
        waiting ? std::string("...") : controlLabel(boundControl(session(), *which, pad), pad);
}

}  // namespace lilyhop
