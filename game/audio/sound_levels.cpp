/*
 * Turns volumes in percent into the stored cuts and back, and passes both levels to the engine as
 * fractions of 1.
 */
#include "game/audio/sound_levels.h"

#include <algorithm>

#include "engine/components/audio_source.h"
#include "engine/core/session.h"
#include "engine/prefs/preferences.h"

namespace lilyhop {
namespace {
const char* keyOf(bool music) {
    return music ? "Vol_MusicCut" : "Vol_EffectsCut";
}
}  // namespace

int storedVolumePercent(engine::Session& session, bool music) {
    // A stored 30 reads as 70 %; a stray 250 is clamped to 100 and reads as 0 %.
    return 100 - std::clamp(session.preferences().getInt(keyOf(music)), 0, 100);
}

void storeVolumePercent(engine::Session& session, bool music, int percent) {
    percent = std::clamp(percent, 0, 100);
    // An unchanged value is not written again, but the levels are applied either way.
    if (session.preferences().getInt(keyOf(music)) != 100 - percent)
        session.preferences().setInt(keyOf(music), 100 - percent);
    applyStoredSoundLevels(session);
}

void applyStoredSoundLevels(engine::Session& session) {
    engine::setSoundLevels(session, storedVolumePercent(session, true) / 100.0f,
                           storedVolumePercent(session, false) / 100.0f);
}

}  // namespace lilyhop
