#pragma once
// The music object of a family: one scene object with a looping
// engine::AudioSource, copied from a track template, kept across scene loads
// and found by the family's tag (see music_family.h).
#include "engine/core/asset_refs.h"
#include "game/audio/music_family.h"

namespace engine {
class AudioSource;
class SceneObject;
class World;
}  // namespace engine

namespace lilyhop {

// The family's live music object, or nullptr when there is none.
engine::SceneObject* findMusicObject(engine::World& world, const MusicFamily& family);

// The audio source of a music object (on the object itself, else on its
// first active descendant), or nullptr for a missing object or source.
engine::AudioSource* musicSource(engine::SceneObject* music);

// Sets the volume (0..1) of a music object; a missing object or source does nothing.
void setMusicVolume(engine::SceneObject* music, float volume);

// Gives a music object the volume of a setting: kMusicOnVolume for On, 0 for
// Off; Unknown leaves it as it is.
void applyMusicSetting(engine::SceneObject* music, MusicSetting setting);

// Destroys every music object of the family (the one carried over from the
// previous scene; more than one would play on top of each other).
void dropMusicObjects(engine::World& world, const MusicFamily& family);

// Copies a track template, tags the copy with the family's tag (so the next
// scene's starter and the switches find it even if the template forgot the
// tag) and keeps it across scene loads. Returns the copy, or nullptr for a
// missing template. One music object plays at a time: the other family's
// music objects are destroyed first. The copy plays at its template's
// volume, or from its first sample at 0 when `silent` (a muted track never
// sounds, not even for the few milliseconds a volume change takes).
engine::SceneObject* startMusicCopy(engine::World& world, const engine::TemplateRef& track,
                                    const MusicFamily& family, bool silent = false);

}  // namespace lilyhop
