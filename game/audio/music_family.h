#pragma once
// The two families of background music and the stored on/off state of each.
//
// Menu music and title-and-stage music are independent: each family has its
// own tag on its music object and its own stored preference, and a component
// of one family never reads or writes the other family's key.
//
// Stored values: 0 (also when never written) = music on, 1 = music off. Any
// other value is left alone: it shows nothing and a switch press changes
// nothing, so a hand-edited preferences file cannot flip the music by surprise.
namespace engine {
class Session;
}

namespace lilyhop {

struct MusicFamily {
    const char* tag;      // tag of the family's music object
    const char* prefKey;  // stored preference holding its on/off state
};

// Menu music: MusicManager and MusicSwitchManager.
inline constexpr MusicFamily kMenuMusic{"Music", "MusicStatus"};
// Title and stage music: StageMusic, MusicTitle and MusicTitleBtn_Steam.
inline constexpr MusicFamily kStageMusic{"GameMusic", "Mus_Status"};

// Volume (0..1) of a music object while its family's music is switched on.
inline constexpr float kMusicOnVolume = 0.47f;

// Timing from a scene's start, in seconds of scaled time: a track starter
// copies its track after kTrackStartDelay; the switches show the stored state
// after kShowStateDelay (so they find the new track) and accept presses only
// after kAcceptPressDelay (so the value change they cause while showing the
// state does not count as a press).
inline constexpr float kTrackStartDelay = 0.01f;
inline constexpr float kShowStateDelay = 0.02f;
inline constexpr float kAcceptPressDelay = 0.11f;

enum class MusicSetting {
    On,
    Off,
    Unknown,  // a stored value other than 0 or 1
};

// The family's stored setting, read from the session's preferences.
MusicSetting storedMusicSetting(engine::Session& session, const MusicFamily& family);

// Flips the stored setting: On writes 1 and returns Off, Off writes 0 and
// returns On; Unknown writes nothing and returns Unknown.
MusicSetting flipStoredMusicSetting(engine::Session& session, const MusicFamily& family);

}  // namespace lilyhop
