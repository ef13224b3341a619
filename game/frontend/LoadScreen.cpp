#include "game/frontend/LoadScreen.h"

#include "engine/components/audio_source.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace lilyhop {
namespace {

// A tween of `seconds` after `delay` seconds, with the default ease.
engine::TweenArgs over(float seconds, float delay = 0) {
    engine::TweenArgs args;
    args.time = seconds;
    args.delay = delay;
    return args;
}

}  // namespace

void LoadScreen::loadScene() {
    // A button without a scene name still gives its feedback.
    if (!sceneName.empty()) invoke("LoadNow", kLoadDelay);
    if (SFX_PressedButton) engine::instantiate(world(), SFX_PressedButton, {0, 0, 0});
    // Press pulse: shrink, then grow back from 0.11 s on. Both keep the
    // tweening default ease (easeOutExpo).
    engine::scaleBy(object(), engine::xy(0.8f, 0.8f), over(0.2f));
    engine::scaleBy(object(), engine::xy(1.2f, 1.2f), over(0.2f, 0.11f));
}

void LoadScreen::LoadNow() {
    world().requestSceneLoad(sceneName);
    engine::SceneObject* music = world().findWithTag("GameMusic");
    if (!music) return;
    if (auto* source = music->getComponent<engine::AudioSource>()) {
        source->setPitch(kMusicPitch);
        source->setVolume(kMusicVolume);
    }
}

}  // namespace lilyhop
