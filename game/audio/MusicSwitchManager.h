#pragma once
// MusicSwitchManager: the menu-music switch, a slider used as on/off.
//
// At start it schedules findMusic (0.02 s) and userCanChange (0.11 s).
// findMusic looks up the menu music (tag "Music") and shows the stored
// "MusicStatus": on = volume 0.47 and slider 1, off = volume 0 and slider 0.
// `switched` is bound in the scene to the slider's value-changed event; from
// 0.11 s on it flips the stored setting and the music's volume with it. Before
// that it does nothing, so findMusic moving the slider is not a press.
// It never touches "Mus_Status" or the title-and-stage music.
// Optional labels say which way it stands: `onLabel` shows while the music
// is on, `offLabel` while it is off (shown with the slider and after every
// press), so the slider reads as a switch and not as a volume.
#include "engine/components/slider.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class MusicSwitchManager : public engine::Component {
  public:
    static constexpr const char* kTypeName = "MusicSwitchManager";
    static void describe(engine::TypeBuilder<MusicSwitchManager>& t) {
        t.field("thisSwitch", &MusicSwitchManager::thisSwitch);
        t.field("thisMusic", &MusicSwitchManager::thisMusic);
        t.field("onLabel", &MusicSwitchManager::onLabel);
        t.field("offLabel", &MusicSwitchManager::offLabel);
        t.method("findMusic", &MusicSwitchManager::findMusic);
        t.method("userCanChange", &MusicSwitchManager::userCanChange);
        t.method("switched", &MusicSwitchManager::switched);
    }

    // Editor: the slider that shows and changes the setting.
    engine::CompRef<engine::Slider> thisSwitch;
    // The menu music object, looked up by findMusic (and again by a press if
    // it has gone since, e.g. replaced by a newer track).
    engine::ObjectRef thisMusic;
    // Editor: optional "ON" and "OFF" labels of the switch.
    engine::ObjectRef onLabel;
    engine::ObjectRef offLabel;
    // Presses count only once this is set (0.11 s after start).
    bool canChangeValue = false;

    // Finds the music and shows the stored setting (delayed call).
    void findMusic();
    // Starts accepting presses (delayed call).
    void userCanChange();
    // Slider value changed: flips the stored setting and the volume.
    void switched();

    void start() override;
};

}  // namespace lilyhop
