/*
 * Builds a Layer from one JSON object, checking keys and values as it goes. parseLayer first
 * settles which keys the use allows, then fills the fields, leaving the nested objects to the
 * helpers above it. A helper whose key is absent keeps the defaults of Layer or Envelope, except
 * readFrequency, which insists on its key. Errors go through recipe::fail, which must not return,
 * because the code after it relies on the failed condition being false.
 */
#include "engine/sound/layer_json.h"

#include <string>
#include <vector>

namespace engine {

namespace {

using recipe::Json;

// Limits that keep a typo from asking for minutes of audio or inaudible values.
constexpr float kMaxSeconds = 30.0f;
// Equal to kClipSampleRate: at that rate, noise at this frequency draws a new value for every
// sample.
constexpr float kMaxFrequency = 44100.0f;

// Accepts one number for a steady pitch or a pair for a sweep: 440 sets both ends to 440, [880,
// 220] falls two octaves. The lower bound of 1 Hz keeps both ends positive, which the exponential
// sweep in addLayer depends on.
void readFrequency(const Json& json, Layer& layer, std::string_view context) {
    auto it = json.find("freq");
    if (it == json.end()) recipe::fail(context, "missing 'freq'");
    if (it->is_number()) {
        layer.freqStart = layer.freqEnd =
            recipe::checkNumber(*it, "'freq'", 1.0f, kMaxFrequency, context);
        return;
    }
    if (!it->is_array() || it->size() != 2)
        recipe::fail(context,
                     "'freq' must be a number or [start, end] in Hz, got " + recipe::describe(*it));
    layer.freqStart = recipe::checkNumber((*it)[0], "'freq' start", 1.0f, kMaxFrequency, context);
    layer.freqEnd = recipe::checkNumber((*it)[1], "'freq' end", 1.0f, kMaxFrequency, context);
}

Envelope readEnvelope(const Json& json, std::string_view context) {
    Envelope e;
    auto it = json.find("envelope");
    if (it == json.end()) return e;
    // The longer context makes an error name the nested object as well as the layer.
    std::string where = std::string(context) + ": envelope";
    recipe::requireObject(*it, "'envelope'", context);
    // Refusing unknown keys turns a misspelt name into an error instead of a silently used
    // default.
    recipe::checkKeys(*it, {"attack", "decay", "sustain", "release"}, where);
    e.attack = recipe::readNumber(*it, "attack", e.attack, 0.0f, kMaxSeconds, where);
    e.decay = recipe::readNumber(*it, "decay", e.decay, 0.0f, kMaxSeconds, where);
    e.sustain = recipe::readNumber(*it, "sustain", e.sustain, 0.0f, 1.0f, where);
    e.release = recipe::readNumber(*it, "release", e.release, 0.0f, kMaxSeconds, where);
    return e;
}

// Rate and depth are both required once the object is present, because either one at its default
// of 0 would leave the vibrato without effect.
void readVibrato(const Json& json, Layer& layer, std::string_view context) {
    auto it = json.find("vibrato");
    if (it == json.end()) return;
    std::string where = std::string(context) + ": vibrato";
    recipe::requireObject(*it, "'vibrato'", context);
    recipe::checkKeys(*it, {"rate", "depth"}, where);
    layer.vibratoRate = recipe::requireNumber(*it, "rate", 0.0f, 100.0f, where);
    layer.vibratoDepth = recipe::requireNumber(*it, "depth", 0.0f, 12.0f, where);
}

void readArpeggio(const Json& json, Layer& layer, std::string_view context) {
    auto it = json.find("arpeggio");
    if (it == json.end()) return;
    std::string where = std::string(context) + ": arpeggio";
    recipe::requireObject(*it, "'arpeggio'", context);
    recipe::checkKeys(*it, {"steps", "step"}, where);
    auto steps = it->find("steps");
    // The end test must come first, since the other two dereference steps.
    if (steps == it->end() || !steps->is_array() || steps->empty())
        recipe::fail(where, "'steps' must be a non-empty list of semitones, got " +
                                (steps == it->end() ? "nothing" : recipe::describe(*steps)));
    for (const Json& step : *steps)
        layer.arpeggio.push_back(recipe::checkNumber(step, "step", -48.0f, 48.0f, where));
    // The minimum is above zero because frequencyAt divides by the step time and skips the
    // arpeggio when it is 0.
    layer.arpeggioStep = recipe::requireNumber(*it, "step", 0.001f, kMaxSeconds, where);
}

}  // namespace

// For an instrument, pitch, duration and delay keep their Layer defaults here, and the caller has
// to set them from the notes.
Layer parseLayer(const Json& json, LayerUse use, std::string_view context,
                 std::initializer_list<std::string_view> extraKeys) {
    recipe::requireObject(json, "a layer", context);
    std::vector<std::string_view> allowed = {"wave",    "duty",     "sweep",   "envelope", "volume",
                                             "vibrato", "arpeggio", "lowpass", "seed"};
    if (use == LayerUse::Sound) allowed.insert(allowed.end(), {"freq", "duration", "delay"});
    allowed.insert(allowed.end(), extraKeys.begin(), extraKeys.end());
    // Tested before checkKeys, which would otherwise refuse these keys without telling that the
    // notes set them.
    if (use == LayerUse::Instrument) {
        for (std::string_view key : {"freq", "duration", "delay"})
            if (json.contains(key))
                recipe::fail(context, "'" + std::string(key) +
                                          "' is not allowed in an instrument (the notes set it)");
    }
    recipe::checkKeys(json, allowed, context);

    Layer layer;
    // A separate test, because readString is given "" as its fallback and a missing key would then
    // be reported as an unknown wave.
    if (!json.contains("wave")) recipe::fail(context, "missing 'wave'");
    std::string wave = recipe::readString(json, "wave", "", context);
    auto parsed = parseWave(wave);
    if (!parsed)
        recipe::fail(context,
                     "unknown wave '" + wave + "' (expected square, triangle, saw, sine or noise)");
    layer.wave = *parsed;

    layer.duty = recipe::readNumber(json, "duty", layer.duty, 0.01f, 0.99f, context);
    // Read for instruments too, although they may not give "freq" themselves.
    std::string sweep = recipe::readString(json, "sweep", "linear", context);
    if (sweep == "linear") {
        layer.sweep = Sweep::Linear;
    } else if (sweep == "exp") {
        layer.sweep = Sweep::Exponential;
    } else {
        recipe::fail(context, "unknown sweep '" + sweep + "' (expected linear or exp)");
    }
    if (use == LayerUse::Sound) {
        readFrequency(json, layer, context);
        layer.duration = recipe::requireNumber(json, "duration", 0.001f, kMaxSeconds, context);
        layer.delay = recipe::readNumber(json, "delay", 0.0f, 0.0f, kMaxSeconds, context);
    }
    layer.envelope = readEnvelope(json, context);
    layer.volume = recipe::readNumber(json, "volume", layer.volume, 0.0f, 1.0f, context);
    readVibrato(json, layer, context);
    readArpeggio(json, layer, context);
    // The fallback 0 means no filter and lies below the accepted range of 1 to 22050, so the
    // filter is turned off by leaving the key out.
    layer.lowpass = recipe::readNumber(json, "lowpass", 0.0f, 1.0f, 22050.0f, context);
    if (auto seed = json.find("seed"); seed != json.end()) {
        // A negative number or one with a fraction is not unsigned to the JSON library. The value
        // is compared at 64 bits before it is narrowed; otherwise 4294967296 would wrap to seed 0.
        if (!seed->is_number_unsigned() || seed->get<std::uint64_t>() > 0xFFFFFFFFu)
            recipe::fail(context, "'seed' must be a whole number 0..4294967295, got " +
                                      recipe::describe(*seed));
        layer.seed = static_cast<std::uint32_t>(seed->get<std::uint64_t>());
    }
    return layer;
}

}  // namespace engine
