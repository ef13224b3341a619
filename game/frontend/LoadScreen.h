#pragma once
// LoadScreen: a button that leaves the scene. A press plays the press sound,
// pulses the button and loads `sceneName` once the pulse is over (0.35 s
// later: the change waits only for its animation); the load also sets
// the level of the carried-over music (the object tagged "GameMusic") to
// pitch 1 and volume 0.3. Pressing again before the load pulses and sounds
// again; the first pending load wins, since loading ends the old scene and
// its pending calls.
#include <string>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class LoadScreen : public engine::Component {
  public:
    static constexpr const char* kTypeName = "LoadScreen";
    static void describe(engine::TypeBuilder<LoadScreen>& t) {
        t.field("sceneName", &LoadScreen::sceneName);
        t.field("SFX_PressedButton", &LoadScreen::SFX_PressedButton);
        t.method("loadScene", &LoadScreen::loadScene);
        t.method("LoadNow", &LoadScreen::LoadNow);
    }

    static constexpr float kLoadDelay = 0.35f;  // s from the press to the load (pulse: 0.31 s)
    static constexpr float kMusicPitch = 1.0f;  // music level into the next scene
    static constexpr float kMusicVolume = 0.3f;

    // Editor: the scene to load; empty = the button only pulses and sounds.
    std::string sceneName;
    // Editor: press sound; may be left empty.
    engine::TemplateRef SFX_PressedButton;

    // Button press: schedules LoadNow, plays the sound, pulses the button.
    void loadScene();
    // Requests the load of sceneName (at the end of the frame) and sets the
    // music's pitch and volume (delayed call).
    void LoadNow();
};

}  // namespace lilyhop
