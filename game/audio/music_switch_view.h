#pragma once
// How a music switch shows the stored setting.
//
// A slider switch shows it by its value: 1 = music on, 0 = music off. Moving
// the slider runs its value-changed bindings, which is how the switch's
// `switched` hears about a change (the switch ignores the slider's value).
//
// A button switch shows it by two label objects, one shown at a time: the
// "on" label while the music plays, the "off" label while it is muted. The
// labels are ordinary scene objects; the game's scenes give them a world or
// widget Text ("MUSIC ON" / "MUSIC OFF"), but a sprite works just as well.
#include "engine/core/object_ref.h"
#include "game/audio/music_family.h"

namespace engine {
class Slider;
}

namespace lilyhop {

// Sets the slider to 1 for On and 0 for Off; Unknown, or a missing slider,
// changes nothing.
void showSettingOnSlider(engine::Slider* slider, MusicSetting setting);

// Shows the label of the setting and hides the other one; Unknown changes
// nothing. Missing labels are skipped.
void showSettingOnLabels(const engine::ObjectRef& onLabel, const engine::ObjectRef& offLabel,
                         MusicSetting setting);

// Hides both labels (a missing one is skipped).
void hideLabels(const engine::ObjectRef& onLabel, const engine::ObjectRef& offLabel);

}  // namespace lilyhop
