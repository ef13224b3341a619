/*
 * Steps a stored volume percentage up or down and redraws the row from what was stored, so bar and
 * text always come from the same value.
 */
#include "game/audio/VolumeSetting.h"

#include <string>

#include "engine/components/text.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "game/audio/sound_levels.h"

namespace lilyhop {

void VolumeSetting::onEnable() {
    refresh();
}

void VolumeSetting::Louder() {
    step(kStep);
}
void VolumeSetting::Quieter() {
    step(-kStep);
}

void VolumeSetting::step(int by) {
    // Steps land on multiples of 10 even from a hand-edited value such as 75.
    const int now = storedVolumePercent(session(), music);
    // Integer division rounds down for louder and up for quieter: 75 goes to 80 or 70, while 70
    // goes to 80 or 60.
    const int next = by > 0 ? (now / kStep + 1) * kStep : ((now + kStep - 1) / kStep - 1) * kStep;
    storeVolumePercent(session(), music, next);
    // Reads the value back instead of showing `next`.
    refresh();
}

void VolumeSetting::refresh() {
    const int value = storedVolumePercent(session(), music);
    if (engine::Slider* s = bar.get()) s->setValue(static_cast<float>(value));
    if (engine::SceneObject* o = percent.get())
        if (auto* text = o->getComponent<engine::Text>()) text->text = std::to_string(value) + "%";
}

}  // namespace lilyhop
