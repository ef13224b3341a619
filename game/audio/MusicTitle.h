#pragma once
// MusicTitle: the title-and-stage music switch, a slider used as on/off.
//
// At start it schedules lookMusic (0.02 s) and userCouldChange (0.11 s).
// lookMusic looks up the music (tag "GameMusic") and shows the stored
// "Mus_Status": on = volume 0.47 and slider 1, off = volume 0 and slider 0.
// `switched` is bound in the scene to the slider's value-changed event; from
// 0.11 s on it flips the stored setting and the music's volume with it. Before
// that it does nothing, so lookMusic moving the slider is not a press.
// It never touches "MusicStatus" or the menu music.
#include "engine/components/slider.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class MusicTitle : public engine::Component {
  public:
    static constexpr const char* kTypeName = "MusicTitle";
    static void describe(engine::TypeBuilder<MusicTitle>& t) {
        t.field("thisSwi", &MusicTitle::thisSwi);
        t.field("thisMus", &MusicTitle::thisMus);
        t.method("lookMusic", &MusicTitle::lookMusic);
        t.method("userCouldChange", &MusicTitle::userCouldChange);
        t.method("switched", &MusicTitle::switched);
    }

    // Editor: the slider that shows and changes the setting.
    engine::CompRef<engine::Slider> thisSwi;
    // The music object, looked up by lookMusic (and again by a press if it
    // has gone since).
    engine::ObjectRef thisMus;
    // Presses count only once this is set (0.11 s after start).
    bool couldAdjustVal = false;

    // Finds the music and shows the stored setting (delayed call).
    void lookMusic();
    // Starts accepting presses (delayed call).
    void userCouldChange();
    // Slider value changed: flips the stored setting and the volume.
    void switched();

    void start() override;
};

}  // namespace lilyhop
