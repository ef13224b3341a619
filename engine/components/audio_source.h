#pragma once
// Plays a clip through the game's mixer. With `playOnCreate` (the default) it
// starts whenever it becomes enabled on an active object, which is how a
// sound template plays when copied. Disabling it, or destroying its object,
// stops it. Volume and pitch changes reach a playing voice at once.
// With no mixer (headless runs, --mute without a device) nothing is heard and
// the game runs the same.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/sound/mixer.h"

namespace engine {

// The mixer that audio sources play through; nullptr = silent.
void setActiveMixer(Mixer* mixer);
Mixer* activeMixer();

// The player's volume levels of a session, 0..1 (clamped): every music
// source (`music` set) plays at its own volume times the music level, every
// other source times the effects level. A source at volume 0 (music switched
// off) stays silent whatever the level. Playing sources follow a change
// within a frame.
void setSoundLevels(Session& session, float music, float effects);
float soundLevel(Session& session, bool music);

class AudioSource : public Component {
  public:
    static constexpr const char* kTypeName = "AudioSource";
    static void describe(TypeBuilder<AudioSource>& t) {
        t.field("clip", &AudioSource::clip);
        t.field("volume", &AudioSource::volume);
        t.field("pitch", &AudioSource::pitch);
        t.field("loop", &AudioSource::loop);
        t.field("playOnCreate", &AudioSource::playOnCreate);
        t.field("music", &AudioSource::music);
        t.method("Play", &AudioSource::play);
        t.method("Stop", &AudioSource::stop);
    }
    SoundRef clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback rate
    bool loop = false;
    bool playOnCreate = true;
    bool music = false;  // follows the music level rather than the effects level

    void play();
    void stop();
    bool isPlaying() const;
    void setVolume(float v);
    void setPitch(float p);

    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;

  private:
    VoiceId voice_;
    float sentVolume_ = -1, sentPitch_ = -1, sentLevel_ = -1;
};

}  // namespace engine
