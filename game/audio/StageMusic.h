#pragma once
// StageMusic: the title-and-stage track starter, one per title or stage scene.
//
// With `changTrack` set, the scene replaces the track carried over from the
// previous scene: at start the old music object (tag "GameMusic") is
// destroyed and newTrack copies `plyWhMusic` 0.01 s later at pitch `pitc`,
// silent when the stored "Mus_Status" is 1 or when `setVolumeZero` is set,
// and keeps the copy across scene loads. Without the flag the carried-over
// track plays on (its pitch and volume too), except that a stored "off" is
// applied to it at start: every scene with a starter honours the switch; with
// no track carried over (a scene reached from the menu or started on its
// own) it starts its own as with the flag. Starting a track ends the menu
// music (one music object at a time, music_object.h).
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class StageMusic : public engine::Component {
  public:
    static constexpr const char* kTypeName = "StageMusic";
    static void describe(engine::TypeBuilder<StageMusic>& t) {
        t.field("changTrack", &StageMusic::changTrack);
        t.field("plyWhMusic", &StageMusic::plyWhMusic);
        t.field("setVolumeZero", &StageMusic::setVolumeZero);
        t.field("pitc", &StageMusic::pitc);
        t.field("thsMus", &StageMusic::thsMus);
        t.method("newTrack", &StageMusic::newTrack);
    }

    // Editor: this scene starts its own track.
    bool changTrack = false;
    // Editor: the track: an object with a looping audio source that plays as
    // soon as it exists. The copy is tagged "GameMusic" whatever the template says.
    engine::TemplateRef plyWhMusic;
    // Editor: start the track silent whatever the stored setting says.
    bool setVolumeZero = false;
    // Editor: playback rate given to the track (1 = as written). Defaults to 1
    // so a scene that leaves it out plays the track at its own pitch.
    float pitc = 1;
    // The track this scene found (carried over) or started; missing when none.
    engine::ObjectRef thsMus;

    // Copies the track, sets its pitch, silences it as above and keeps it
    // across scene loads (delayed call from start).
    void newTrack();

    void start() override;
};

}  // namespace lilyhop
