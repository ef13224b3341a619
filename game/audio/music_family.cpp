/*
 * Maps each family's stored integer to a setting and flips it, so callers never handle the raw 0
 * and 1.
 */
#include "game/audio/music_family.h"

#include "engine/core/session.h"
#include "engine/prefs/preferences.h"

namespace lilyhop {

MusicSetting storedMusicSetting(engine::Session& session, const MusicFamily& family) {
    switch (session.preferences().getInt(family.prefKey)) {
        case 0:
            return MusicSetting::On;
        case 1:
            return MusicSetting::Off;
        default:
            return MusicSetting::Unknown;
    }
}

// Returns the new setting, which callers pass straight to the volume and labels. A stored 5 reads
// as Unknown, stays 5, and leaves both as they were.
MusicSetting flipStoredMusicSetting(engine::Session& session, const MusicFamily& family) {
    switch (storedMusicSetting(session, family)) {
        case MusicSetting::On:
            session.preferences().setInt(family.prefKey, 1);
            return MusicSetting::Off;
        case MusicSetting::Off:
            session.preferences().setInt(family.prefKey, 0);
            return MusicSetting::On;
        case MusicSetting::Unknown:
            break;
    }
    return MusicSetting::Unknown;
}

}  // namespace lilyhop
