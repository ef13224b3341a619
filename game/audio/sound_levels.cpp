/*
 * Converts between volume percentages and the stored cut below full volume, and passes both levels
 * to the engine.
 */
#include "game/audio/sound_levels.h"

#include <algorithm>

#include "engine/components/audio_source.h"
#include "engine/prefs/preferences.h"

namespace lilyhop {
namespace {
const char* keyOf(bool music) {
    return music ? "Vol_MusicCut" : "Vol_EffectsCut";
}
}  // namespace

int storedVolumePercent(bool music) {
    // A stored 30 reads as 70 %; a stored 150 is clamped to 100 and reads as 0 %.
    return 100 - std::clamp(engine::activePreferences().getInt(keyOf(music)), 0, 100);
}

void storeVolumePercent(bool music, int percent) {
    percent = std::clamp(percent, 0, 100);
    // Compares the raw value, so a stored 150 becomes 100 when 0 % is set.
    if (engine::activePreferences().getInt(keyOf(music)) != 100 - percent)
        engine::activePreferences().setInt(keyOf(music), 100 - percent);
    applyStoredSoundLevels();
}

void applyStoredSoundLevels() {
    engine::setSoundLevels(storedVolumePercent(true) / 100.0f, storedVolumePercent(false) / 100.0f);
}

}  // namespace lilyhop
