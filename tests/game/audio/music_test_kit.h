#pragma once
// Scenes with music for the audio tests: the fixture scenes and track
// templates under tests/fixtures/game/audio, stand-in clips, a mixer without
// a device (so "is it playing" can be asked) and a preference table.
//
// Frames are 1/256 s, so sums of frame times are exact and the 0.01 / 0.02 /
// 0.11 s steps of a scene start fall between known frames.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/components/audio_source.h"
#include "engine/components/slider.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/data/asset_library.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/engine_components.h"
#include "engine/sound/mixer.h"
#include "game/audio/register_audio.h"
#include "tests/support/run_frames.h"

namespace music_test {

inline constexpr float kFrame = 1.0f / 256;

// Runs frames until `seconds` of world time have passed.
inline void runFor(engine::World& world, double seconds) {
    test_support::runClockFor(world, seconds, kFrame);
}

// Stand-in clips for every sound the fixtures name: a short looping tone.
class FakeClips {
  public:
    const engine::AudioClip* find(std::string_view name) {
        if (name != "menu_theme" && name != "stage_theme" && name != "press") return nullptr;
        engine::AudioClip& clip = clips_[std::string(name)];
        if (clip.samples.empty()) {
            clip.name = name;
            clip.samples.assign(441, 0.25f);
            clip.loops = true;
        }
        return &clip;
    }

  private:
    std::map<std::string, engine::AudioClip, std::less<>> clips_;
};

// The music fixtures with a world of their own. Members are declared so that
// the world goes first, then the library, the mixer and the clips.
// A fresh in-memory preference table, for a MusicWorld's session.
class ScopedPrefs {
  public:
    ScopedPrefs() = default;
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;
    engine::Preferences table;
};

class MusicWorld {
  public:
    MusicWorld() {
        engine::registerEngineComponents();
        lilyhop::registerAudioComponents();
        engine::setActiveMixer(&mixer);
        library.attach(world);
    }
    // A world whose session keeps its preferences in `prefs`.
    explicit MusicWorld(ScopedPrefs& prefs) : MusicWorld() {
        world.session().setPreferences(&prefs.table);
    }
    ~MusicWorld() { engine::setActiveMixer(nullptr); }
    MusicWorld(const MusicWorld&) = delete;
    MusicWorld& operator=(const MusicWorld&) = delete;

    // Loads a scene and runs its first frame (the start steps).
    void enter(const std::string& scene) {
        world.loadSceneNow(scene);
        world.frame(kFrame);
    }
    // Loads a scene and runs until its switches accept presses.
    void settle(const std::string& scene) {
        enter(scene);
        runFor(world, 0.12);
    }
    void run(double seconds) { runFor(world, seconds); }

    engine::SceneObject* music(const char* tag) const { return world.findWithTag(tag); }
    engine::AudioSource* source(const char* tag) const {
        engine::SceneObject* m = music(tag);
        return m ? m->getComponent<engine::AudioSource>() : nullptr;
    }
    // Volume of the music object with the tag; -1 when there is none.
    float volume(const char* tag) const {
        engine::AudioSource* s = source(tag);
        return s ? s->volume : -1;
    }
    engine::Slider* slider() const {
        engine::SceneObject* o = world.findByPath("Canvas/MusicSlider");
        return o ? o->getComponent<engine::Slider>() : nullptr;
    }
    template <class T>
    T* comp(const char* path) const {
        engine::SceneObject* o = world.findByPath(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    std::size_t count(const char* tag) const { return world.findAllWithTag(tag).size(); }

    FakeClips clips;
    engine::Mixer mixer;
    engine::AssetLibrary library{
        LILYHOP_TEST_FIXTURES "/game/audio",
        {.sprite = {}, .sound = [this](std::string_view n) { return clips.find(n); }}};
    engine::World world;
};

}  // namespace music_test
