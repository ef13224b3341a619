#pragma once
// Sound effects as recipes: a sound is a sum of layers (see layer.h), soft-clipped to
// [-1, 1]. Synthesis is deterministic: the same recipe always gives the same samples.
//
// Recipe files: assets/sounds/NAME.json. One file holds any number of sounds; the
// sound names (not the file name) are what the game looks up.
//
//   {"sounds": {
//     "hop": {"layers": [
//       {"wave": "square", "duty": 0.25, "freq": [520, 880], "sweep": "exp",
//        "duration": 0.09, "volume": 0.5,
//        "envelope": {"attack": 0.002, "decay": 0.03, "sustain": 0.6, "release": 0.04}}]},
//     "alarm": {"loop": true, "layers": [...]}
//   }}
//
// A sound: "layers" (required, non-empty list), "loop" (optional bool: made to repeat).
// A layer (all times in seconds, frequencies in Hz):
//   "wave"      required: "square", "triangle", "saw", "sine" or "noise"
//   "freq"      required: a number, or [start, end] swept over the layer (1..44100);
//               for noise it is the rate at which new random values are drawn
//   "duration"  required: 0.001..30
//   "sweep"     "linear" (default) or "exp" (even steps in pitch)
//   "duty"      square only, fraction of the cycle spent high: 0.01..0.99, default 0.5
//   "envelope"  {"attack", "decay", "sustain" (level 0..1), "release"}, see envelope.h;
//               default attack 0.002, decay 0, sustain 1, release 0.01
//   "volume"    peak amplitude 0..1, default 0.5
//   "vibrato"   {"rate": cycles per second, "depth": semitones either way}
//   "arpeggio"  {"steps": [semitone offsets...], "step": seconds per step}; the steps
//               repeat for the whole layer
//   "lowpass"   one-pole low-pass cutoff 1..22050 on the raw wave; omit for none
//   "delay"     silence before the layer starts, default 0
//   "seed"      noise seed, a whole number, default 1
//   "comment"   ignored; allowed in every object for notes to the reader
// Unknown keys are errors, so typos do not pass silently. Error messages count layers
// from 1.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/clip.h"
#include "engine/sound/layer.h"
#include "engine/sound/recipe_fields.h"

namespace engine {

struct SoundRecipe {
    std::vector<Layer> layers;
    // Made to repeat seamlessly; copied to AudioClip::loops.
    bool loop = false;
};

// Renders `recipe` at `sampleRate` Hz: the sum of all layers, each after its delay,
// soft-clipped. Length = the latest end of any layer. Empty when sampleRate <= 0.
std::vector<float> synthesize(const SoundRecipe& recipe, int sampleRate = kClipSampleRate);

// synthesize() wrapped into a named clip at kClipSampleRate.
AudioClip synthesizeClip(std::string name, const SoundRecipe& recipe);

// Parses a whole sound file (already read as JSON). `fileName` starts every error
// message, followed by the sound and layer, e.g.
// "sfx.json: sound 'hop': layer 1: unknown wave 'squar' (...)". Throws
// std::runtime_error.
std::map<std::string, SoundRecipe> parseSoundFile(const recipe::Json& json,
                                                  std::string_view fileName);

}  // namespace engine
