// The track templates name the game's real music: compiled against the
// tracks synthesized from assets/music, each one loops its own theme.
#include <gtest/gtest.h>

#include "engine/components/audio_source.h"
#include "engine/core/world.h"
#include "engine/data/asset_library.h"
#include "engine/runtime/engine_components.h"
#include "engine/sound/sound_library.h"
#include "game/audio/register_audio.h"

namespace {

// Builds each track template against clips loaded from the music folder and checks that the copy's
// audio source refers to the expected theme and loops. The component types are registered first,
// then the clips are loaded, so both are ready when a template is instantiated.
TEST(MusicAssetsTest, TrackTemplatesLoopTheGamesThemes) {
    engine::registerEngineComponents();
    lilyhop::registerAudioComponents();
    engine::SoundLibrary music;
    music.loadMusicFolder(LILYHOP_ASSET_DIR "/music");
    // The lookup captures `music` by reference, so `music` is declared first and outlives the
    // library.
    engine::AssetLibrary library{
        LILYHOP_TEST_FIXTURES "/game/audio",
        {.sprite = {}, .sound = [&](std::string_view n) { return music.find(n); }}};
    engine::World world;
    const struct {
        const char* templ;
        const char* clip;
    } tracks[] = {{"MenuTrack", "menu_theme"}, {"StageTrack", "stage_theme"}};
    for (const auto& t : tracks) {
        SCOPED_TRACE(t.templ);
        engine::SceneObject* copy =
            engine::instantiate(world, {t.templ, &library.templ(t.templ)}, {});
        ASSERT_NE(copy, nullptr);
        auto* source = copy->getComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        // Compares addresses: the source must hold the very clip found under that name.
        EXPECT_EQ(source->clip.clip, music.find(t.clip));
        EXPECT_TRUE(source->loop);
        // Looping is marked on both the source and the clip, so each is checked.
        EXPECT_TRUE(source->clip.clip->loops);
    }
}

}  // namespace
