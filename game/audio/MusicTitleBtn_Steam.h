#pragma once
// MusicTitleBtn_Steam: the title-and-stage music switch as a button with an
// "on" and an "off" label (see music_switch_view.h).
//
// At start both labels are hidden and it schedules lookMusic (0.02 s) and
// userCouldChange (0.11 s). lookMusic looks up the music (tag "GameMusic")
// and shows the stored "Mus_Status": on = volume 0.47 and the on label, off =
// volume 0 and the off label; an unknown value keeps both labels hidden.
// Delayed calls wait while the game is paused: if it is paused before
// lookMusic ran (a focus loss as the game opens), the next frame looks at
// once, so the pause dialog never shows a blank switch.
// `switched` is bound to the button's press: it always plays the press sound,
// and from 0.11 s on flips the stored setting, the volume and the labels.
// It never touches "MusicStatus" or the menu music.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class MusicTitleBtn_Steam : public engine::Component {
  public:
    static constexpr const char* kTypeName = "MusicTitleBtn_Steam";
    static void describe(engine::TypeBuilder<MusicTitleBtn_Steam>& t) {
        t.field("thisMus", &MusicTitleBtn_Steam::thisMus);
        t.field("txt_On", &MusicTitleBtn_Steam::txt_On);
        t.field("txt_Off", &MusicTitleBtn_Steam::txt_Off);
        t.field("SFX_Btnprs", &MusicTitleBtn_Steam::SFX_Btnprs);
        t.method("lookMusic", &MusicTitleBtn_Steam::lookMusic);
        t.method("userCouldChange", &MusicTitleBtn_Steam::userCouldChange);
        t.method("switched", &MusicTitleBtn_Steam::switched);
    }

    // The music object, looked up by lookMusic (and again by a press if it
    // has gone since).
    engine::ObjectRef thisMus;
    // Editor: the label shown while the music is on.
    engine::ObjectRef txt_On;
    // Editor: the label shown while the music is off.
    engine::ObjectRef txt_Off;
    // Editor: button-press sound; may be left empty.
    engine::TemplateRef SFX_Btnprs;
    // Presses change the setting only once this is set (0.11 s after start).
    bool couldAdjustVal = false;

    // Finds the music and shows the stored setting (delayed call).
    void lookMusic();
    // Starts accepting presses (delayed call).
    void userCouldChange();
    // Button press: sound, then flips the stored setting, volume and labels.
    void switched();

    void start() override;
    void update(float dt) override;

  private:
    bool looked_ = false;  // lookMusic has run
};

}  // namespace lilyhop
