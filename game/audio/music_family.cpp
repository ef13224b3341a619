/*
 * Translates a family's stored integer to a MusicSetting and back. Nothing is cached here, so
 * every call reads the preferences afresh, and flipping relies on the same reading as showing.
 */
#include "game/audio/music_family.h"

#include "engine/prefs/preferences.h"

namespace lilyhop {

MusicSetting storedMusicSetting(const MusicFamily& family) {
    switch (engine::activePreferences().getInt(family.prefKey)) {
        case 0:
            return MusicSetting::On;
        case 1:
            return MusicSetting::Off;
        default:
            return MusicSetting::Unknown;
    }
}

MusicSetting flipStoredMusicSetting(const MusicFamily& family) {
    switch (storedMusicSetting(family)) {
        case MusicSetting::On:
            engine::activePreferences().setInt(family.prefKey, 1);
            return MusicSetting::Off;
        case MusicSetting::Off:
            engine::activePreferences().setInt(family.prefKey, 0);
            return MusicSetting::On;
        case MusicSetting::Unknown:
            break;
    }
    // Reached only for Unknown, since the other cases return; a stored 2 stays 2.
    return MusicSetting::Unknown;
}

}  // namespace lilyhop
