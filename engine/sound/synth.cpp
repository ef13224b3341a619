/*
 * Parses sound files into recipes and renders a recipe into samples. parseSoundFile checks the
 * structure around the layers and leaves each layer's fields to parseLayer. synthesize first works
 * out where every layer starts and how long the result is, then adds the layers into one buffer
 * and soft-clips the sum.
 */
#include "engine/sound/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/layer_json.h"
#include "engine/sound/soft_clip.h"

namespace engine {

std::vector<float> synthesize(const SoundRecipe& recipe, int sampleRate) {
    if (sampleRate <= 0) return {};
    std::size_t total = 0;
    std::vector<std::size_t> offsets;
    for (const Layer& layer : recipe.layers) {
        // A negative delay counts as 0, because a negative offset could not be held in
        // std::size_t.
        double delay = std::max(0.0, static_cast<double>(layer.delay));
        // At 44100 Hz a delay of 0.1 s gives an offset of 4410 frames.
        auto offset = static_cast<std::size_t>(std::llround(delay * sampleRate));
        offsets.push_back(offset);
        // Layers overlap, so the length is the latest end and not a sum: two layers of 8820 frames
        // at offsets 0 and 4410 need 13230.
        total = std::max(total, offset + layerFrames(layer, sampleRate));
    }
    std::vector<float> samples(total, 0.0f);
    for (std::size_t i = 0; i < recipe.layers.size(); ++i)
        addLayer(recipe.layers[i], samples, offsets[i], sampleRate);
    // Runs once on the finished mix; clipping single layers would not bound their sum.
    for (float& s : samples) s = softClip(s);
    return samples;
}

AudioClip synthesizeClip(std::string name, const SoundRecipe& recipe) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.samples = synthesize(recipe, kClipSampleRate);
    clip.loops = recipe.loop;
    return clip;
}

std::map<std::string, SoundRecipe> parseSoundFile(const recipe::Json& json,
                                                  std::string_view fileName) {
    recipe::requireObject(json, "the file", fileName);
    recipe::checkKeys(json, {"sounds"}, fileName);
    auto sounds = json.find("sounds");
    if (sounds == json.end()) recipe::fail(fileName, "missing 'sounds'");
    recipe::requireObject(*sounds, "'sounds'", fileName);

    std::map<std::string, SoundRecipe> result;
    for (const auto& [name, body] : sounds->items()) {
        std::string context = std::string(fileName) + ": sound '" + name + "'";
        if (name.empty()) recipe::fail(fileName, "a sound has an empty name");
        recipe::requireObject(body, "a sound", context);
        recipe::checkKeys(body, {"layers", "loop"}, context);
        SoundRecipe sound;
        sound.loop = recipe::readBool(body, "loop", false, context);
        auto layers = body.find("layers");
        // The end() test must come first, since the other two dereference the iterator.
        if (layers == body.end() || !layers->is_array() || layers->empty())
            recipe::fail(context,
                         "'layers' must be a non-empty list, got " +
                             (layers == body.end() ? "nothing" : recipe::describe(*layers)));
        for (std::size_t i = 0; i < layers->size(); ++i)
            sound.layers.push_back(parseLayer((*layers)[i], LayerUse::Sound,
                                              context + ": layer " + std::to_string(i + 1)));
        result.emplace(name, std::move(sound));
    }
    return result;
}

}  // namespace engine
