#pragma once
// MusicManager: the menu-music track starter, one per menu scene.
//
// With `changeMusic` set, the scene replaces the menu track carried over from
// the previous scene: at start the old music object (tag "Music") is
// destroyed and playTrack copies `playWhichTrack` 0.01 s later, silent when
// the stored "MusicStatus" is 1, and keeps the copy across scene loads.
// Without the flag the carried-over track plays on untouched. Starting a
// track ends the title-and-stage music (one music object at a time).
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class MusicManager : public engine::Component {
  public:
    static constexpr const char* kTypeName = "MusicManager";
    static void describe(engine::TypeBuilder<MusicManager>& t) {
        t.field("changeMusic", &MusicManager::changeMusic);
        t.field("playWhichTrack", &MusicManager::playWhichTrack);
        t.field("thisTrack", &MusicManager::thisTrack);
        t.method("playTrack", &MusicManager::playTrack);
    }

    // Editor: this scene starts its own menu track.
    bool changeMusic = false;
    // Editor: the track: an object with a looping audio source that plays as
    // soon as it exists. The copy is tagged "Music" whatever the template says.
    engine::TemplateRef playWhichTrack;
    // The track this scene found (carried over) or started; missing when none.
    engine::ObjectRef thisTrack;

    // Copies the track, silences it when the menu music is switched off and
    // keeps it across scene loads (delayed call from start).
    void playTrack();

    void start() override;
};

}  // namespace lilyhop
