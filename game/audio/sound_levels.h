#pragma once
// The player's music and effects volumes, 0 to 100 %, kept in the stored
// preferences as the percentage below full volume, so a key never written
// (read as 0) means full volume:
//   "Vol_MusicCut"   100 - music volume in percent   (0..100; others clamped)
//   "Vol_EffectsCut" 100 - effects volume in percent
// They scale every sound through the session's audio levels; the music
// switches are untouched, so a muted family stays silent at any volume.
namespace engine {
class Session;
}

namespace lilyhop {

// The stored volume of music (true) or effects (false), 0..100.
int storedVolumePercent(engine::Session& session, bool music);
// Stores a volume (clamped to 0..100) and applies both levels.
void storeVolumePercent(engine::Session& session, bool music, int percent);
// Applies the stored levels to the session's audio levels (at start-up and
// after a change).
void applyStoredSoundLevels(engine::Session& session);

}  // namespace lilyhop
