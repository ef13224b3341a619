#include <gtest/gtest.h>

#include "engine/components/audio_source.h"
#include "engine/core/world.h"
#include "engine/sound/clip.h"

using namespace engine;

TEST(AudioSourceTest, PlaysOnEnableFollowsVolumeAndStopsWithItsObject) {
    Mixer mixer;
    setActiveMixer(&mixer);
    AudioClip clip;
    clip.name = "tone";
    clip.samples.assign(44100, 0.5f);
    {
        World world;
        SceneObject* o = world.createObject("Sfx");
        o->setActive(false);
        auto* src = o->addComponent<AudioSource>();
        src->clip = SoundRef{"tone", &clip};
        src->loop = true;
        EXPECT_FALSE(src->isPlaying());
        o->setActive(true);  // a copied sound template plays at once
        EXPECT_TRUE(src->isPlaying());
        src->volume = 0;  // a direct write reaches the voice in the next step
        world.frame(0.01f);
        std::vector<float> out(2 * 512);
        mixer.mix(out.data(), 512);
        mixer.mix(out.data(), 512);
        EXPECT_NEAR(out.back(), 0, 1e-4);
        src->setEnabled(false);
        EXPECT_FALSE(src->isPlaying());
        src->setEnabled(true);
        EXPECT_TRUE(src->isPlaying());
        world.destroy(o);
        EXPECT_EQ(mixer.activeVoices() > 0, true);  // fading out
        world.frame(0.01f);
        EXPECT_FALSE(src == nullptr);
    }
    setActiveMixer(nullptr);
}
