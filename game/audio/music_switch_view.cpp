/*
 * Turns a MusicSetting into slider positions or label visibility, skipping missing widgets.
 */
#include "game/audio/music_switch_view.h"

#include "engine/components/slider.h"
#include "engine/core/scene_object.h"

namespace lilyhop {
namespace {

void showLabel(const engine::ObjectRef& label, bool shown) {
    if (engine::SceneObject* o = label.get()) o->setActive(shown);
}

}  // namespace

void showSettingOnSlider(engine::Slider* slider, MusicSetting setting) {
    if (!slider) return;
    // This can call back into the switch's own handler, so callers show the setting while presses
    // are still refused.
    if (setting == MusicSetting::On) slider->setValue(1);
    if (setting == MusicSetting::Off) slider->setValue(0);
}

void showSettingOnLabels(const engine::ObjectRef& onLabel, const engine::ObjectRef& offLabel,
                         MusicSetting setting) {
    // Without this return, both comparisons below would be false for Unknown and both labels would
    // be hidden.
    if (setting == MusicSetting::Unknown) return;
    showLabel(onLabel, setting == MusicSetting::On);
    showLabel(offLabel, setting == MusicSetting::Off);
}

void hideLabels(const engine::ObjectRef& onLabel, const engine::ObjectRef& offLabel) {
    showLabel(onLabel, false);
    showLabel(offLabel, false);
}

}  // namespace lilyhop
