#pragma once
// Reads a Layer from its JSON recipe (the format is described in synth.h).
#include <initializer_list>
#include <string_view>

#include "engine/sound/layer.h"
#include "engine/sound/recipe_fields.h"

namespace engine {

enum class LayerUse {
    Sound,       // a layer of a sound effect: "freq" and "duration" are required
    Instrument,  // a music instrument: the notes give pitch and length, so "freq",
                 // "duration" and "delay" are not allowed
};

// Parses one layer object. `extraKeys` are further keys the caller reads itself
// (an instrument's "gate"). Throws std::runtime_error prefixed with `context`.
Layer parseLayer(const recipe::Json& json, LayerUse use, std::string_view context,
                 std::initializer_list<std::string_view> extraKeys = {});

}  // namespace engine
