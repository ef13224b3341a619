/*
 * Finds, mutes, destroys and starts the tagged objects that carry background music. The tag is the
 * only link between scenes: a starter tags its copy, and later look-ups find it by that tag.
 */
#include "game/audio/music_object.h"

#include <string_view>

#include "engine/components/audio_source.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace lilyhop {

engine::SceneObject* findMusicObject(engine::World& world, const MusicFamily& family) {
    return world.findWithTag(family.tag);
}

engine::AudioSource* musicSource(engine::SceneObject* music) {
    if (!music) return nullptr;
    // The object's own source wins over one on a child.
    if (auto* source = music->getComponent<engine::AudioSource>()) return source;
    return music->getComponentInChildren<engine::AudioSource>();
}

void setMusicVolume(engine::SceneObject* music, float volume) {
    if (engine::AudioSource* source = musicSource(music)) source->setVolume(volume);
}

void applyMusicSetting(engine::SceneObject* music, MusicSetting setting) {
    if (setting == MusicSetting::On) setMusicVolume(music, kMusicOnVolume);
    if (setting == MusicSetting::Off) setMusicVolume(music, 0);
}

void dropMusicObjects(engine::World& world, const MusicFamily& family) {
    for (engine::SceneObject* old : world.findAllWithTag(family.tag)) world.destroy(old);
}

// Clears only the other family; callers remove their own family's old object beforehand, or two
// tracks would overlap.
engine::SceneObject* startMusicCopy(engine::World& world, const engine::TemplateRef& track,
                                    const MusicFamily& family, bool silent) {
    if (!track.blueprint) return nullptr;
    // Tags compare by their text: two copies of one literal need not share an address.
    const MusicFamily& other =
        std::string_view(family.tag) == kMenuMusic.tag ? kStageMusic : kMenuMusic;
    // Comes after the blueprint check, so a missing track leaves the other family's music playing.
    dropMusicObjects(world, other);
    // Built inactive, so its source starts playing only once its volume is set.
    engine::Blueprint held = *track.blueprint;
    // Changes the local copy of the blueprint, leaving the shared template untouched.
    if (!held.nodes.empty()) held.nodes.front().active = false;
    engine::SceneObject* copy = engine::instantiate(world, {track.name, &held}, {0, 0, 0});
    if (!copy) return nullptr;
    if (silent) setMusicVolume(copy, 0);
    // Restores the template's own root state, so a template saved inactive stays inactive. It has
    // to follow the volume change, because activation starts playback.
    copy->setActive(track.blueprint->nodes.front().active);
    copy->setTag(family.tag);
    world.keepAcrossLoads(copy);
    return copy;
}

}  // namespace lilyhop
