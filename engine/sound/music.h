#pragma once
// Music as note lists played by synthesized instruments, rendered into one clip.
//
// Music files: assets/music/NAME.json, one track per file, named after the file.
//
//   {"tempo": 120, "loop": true,
//    "channels": [
//      {"name": "lead",
//       "instrument": {"wave": "square", "duty": 0.25, "volume": 0.18,
//                      "envelope": {"attack": 0.005, "decay": 0.08, "sustain": 0.5,
//                                   "release": 0.05}, "gate": 0.9},
//       "notes": ["C4 1/8, E4 1/8, G4 1/4, r 1/4, C5 1/4 |",
//                 "B4 1/2, G4 1/2"]},
//      {"name": "bass", "instrument": {"wave": "triangle", "volume": 0.3},
//       "notes": "C3 1/2, G2 1/2, C3 1"}]}
//
// Track keys:
//   "tempo"     required: beats (quarter notes) per minute, 20..400
//   "loop"      optional bool, default true: the track repeats seamlessly
//   "channels"  required, non-empty list; all channels must last equally long
// Channel keys:
//   "name"        optional label used in error messages, default "channel N"
//   "instrument"  required: a layer recipe as in synth.h without "freq", "duration"
//                 and "delay" (each note gives those), plus
//                   "gate"  fraction of each note's length that sounds, 0.05..1,
//                           default 1 (lower for detached, bouncy playing)
//                   "bend"  semitones the pitch slides over each note, -48..48,
//                           default 0 (a falling sine makes a drum)
//   "notes"       required: note text (see note_text.h), or a list of note texts
//                 played one after another (one bar or phrase per line reads well)
//   "repeat"      optional whole number 1..64, default 1: the notes play this many
//                 times in a row (a drum bar repeated for the whole track)
// Each note is its own instrument layer: the envelope and the noise seed restart on
// every note, and every note ends at silence, so the loop point never clicks.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/clip.h"
#include "engine/sound/layer.h"
#include "engine/sound/note_text.h"
#include "engine/sound/recipe_fields.h"

namespace engine {

struct Instrument {
    // Wave, envelope, volume and effects; frequency and duration are set per note.
    Layer layer;
    float gate = 1.0f;
    float bend = 0.0f;  // semitones over each note
};

struct MusicChannel {
    std::string name;
    Instrument instrument;
    std::vector<Note> notes;
};

struct MusicTrack {
    float tempo = 120.0f;  // quarter notes per minute
    bool loop = true;
    std::vector<MusicChannel> channels;
};

// Length of a channel in whole notes (4/4 bars).
double channelLength(const MusicChannel& channel);

// Renders all channels into one mono buffer at `sampleRate` Hz, soft-clipped; its
// length is that of the longest channel. Empty for a tempo or rate that is not positive.
std::vector<float> renderMusic(const MusicTrack& track, int sampleRate = kClipSampleRate);

// The parts of renderMusic, so a track can be made on several threads: the
// length in frames of the rendered track, and pieces of it (a run of one
// channel's notes) that can each be rendered on their own and added up.
std::size_t musicFrames(const MusicTrack& track, int sampleRate = kClipSampleRate);

struct MusicPiece {
    std::size_t channel;
    std::size_t noteBegin, noteEnd;  // notes [noteBegin, noteEnd) of the channel
    std::size_t firstFrame;          // the piece's first frame in the track
    std::size_t endFrame;            // where its last note ends (its sound stops there)
};
// The track's channels cut at note boundaries into pieces of about maxSeconds.
std::vector<MusicPiece> musicPieces(const MusicTrack& track, double maxSeconds,
                                    int sampleRate = kClipSampleRate);
// Adds the piece's notes into out, whose element 0 is the piece's firstFrame
// (not soft-clipped; frames past out's end are dropped).
void addMusicPiece(const MusicTrack& track, const MusicPiece& piece, std::span<float> out,
                   int sampleRate = kClipSampleRate);

// renderMusic() wrapped into a named clip; `loops` follows the track's loop flag.
AudioClip renderMusicClip(std::string name, const MusicTrack& track);

// Parses a music file (already read as JSON). Errors start with `fileName` and name
// the channel and the bad value, e.g. "menu.json: channel 'bass': notes line 2:
// note 3 'H2 1/4': bad pitch 'H2': (...)". Throws std::runtime_error.
MusicTrack parseMusicFile(const recipe::Json& json, std::string_view fileName);

}  // namespace engine
