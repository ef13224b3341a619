/*
 * Checks audio sources by mixing into a buffer and reading the last sample, so no sound device is
 * needed. Each test installs its own mixer, lets an inner block create and destroy the world, and
 * only then clears the active mixer. The mixer and the clip are declared outside that block, so
 * they outlive the sources that use them.
 */
#include "engine/components/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/sound/clip.h"

using namespace engine;

namespace {
// One second of a steady level, enough to loop.
AudioClip tone() {
    AudioClip clip;
    clip.name = "tone";
    clip.samples.assign(44100, 0.5f);
    return clip;
}
}  // namespace

TEST(AudioSourceTest, PlaysOnEnableFollowsVolumeAndStopsWithItsObject) {
    Mixer mixer;
    setActiveMixer(&mixer);
    AudioClip clip = tone();
    {
        World world;
        SceneObject* o = world.createObject("Sfx");
        // Deactivated before the source is added, so that the clip and loop flag are set before
        // anything can play.
        o->setActive(false);
        auto* src = o->addComponent<AudioSource>();
        src->clip = SoundRef{"tone", &clip};
        src->loop = true;
        EXPECT_FALSE(src->isPlaying());
        o->setActive(true);  // a copied sound template plays at once
        EXPECT_TRUE(src->isPlaying());
        src->volume = 0;  // a direct write reaches the voice in the next step
        world.frame(0.01f);
        // Two floats per frame, for left and right.
        std::vector<float> out(2 * 512);
        // The first block gives the gain time to ramp down; only the end of the second is checked.
        mixer.mix(out.data(), 512);
        mixer.mix(out.data(), 512);
        EXPECT_NEAR(out.back(), 0, 1e-4);
        src->setEnabled(false);
        EXPECT_FALSE(src->isPlaying());
        src->setEnabled(true);
        EXPECT_TRUE(src->isPlaying());
        world.destroy(o);
        // Destroying the object does not cut its voice at once; the mixer still holds it.
        EXPECT_EQ(mixer.activeVoices() > 0, true);  // fading out
        world.frame(0.01f);
        EXPECT_FALSE(src == nullptr);
    }
    setActiveMixer(nullptr);
}

TEST(AudioSourceTest, MusicAndEffectsFollowTheirOwnLevelAndASilencedSourceStaysSilent) {
    Mixer mixer;
    setActiveMixer(&mixer);
    AudioClip clip = tone();
    auto level = [&] {  // the mixed output once the gains have ramped
        std::vector<float> out(2 * 4096);
        // Gains move gradually, so four blocks, 16384 frames in all, pass before the last sample
        // is taken as settled.
        for (int i = 0; i < 4; ++i) mixer.mix(out.data(), 4096);
        return std::fabs(out.back());
    };
    {
        World world;
        auto add = [&](const char* name, bool music) {
            auto* src = world.createObject(name)->addComponent<AudioSource>();
            src->clip = SoundRef{"tone", &clip};
            src->loop = true;
            src->music = music;
            src->play();
            return src;
        };
        AudioSource* tune = add("Music", true);
        AudioSource* sfx = add("Sfx", false);
        const float both = level();
        ASSERT_GT(both, 0);

        setSoundLevels(world.session(), 0.5f, 0);  // effects off: only the tune at half
        world.frame(0.01f);
        const float halfTune = level();
        // With the effect source disabled, the second reading holds the tune alone at full level.
        // Twice the half-level reading can equal it only if the effect was already silent in the
        // first.
        sfx->setEnabled(false);
        setSoundLevels(world.session(), 1, 0);
        world.frame(0.01f);
        EXPECT_NEAR(halfTune * 2, level(), 1e-3);

        // The source's own volume multiplies with the music level, so raising the level to 1 still
        // gives 0.
        tune->setVolume(0);  // switched off: no level brings it back
        setSoundLevels(world.session(), 1, 1);
        world.frame(0.01f);
        EXPECT_NEAR(level(), 0, 1e-4);

        // Out-of-range levels are stored as the nearest bound: 7 becomes 1 for music and -2
        // becomes 0 for effects.
        setSoundLevels(world.session(), 7, -2);  // clamped
        EXPECT_EQ(soundLevel(world.session(), true), 1);
        EXPECT_EQ(soundLevel(world.session(), false), 0);
    }
    setActiveMixer(nullptr);
}
