#pragma once
// How deeply arrays and objects nest in a JSON text, found by a flat scan
// (no recursion), so a hostile file can be refused before a recursive parser,
// printer or destructor ever sees it.
#include <cstddef>
#include <string_view>

namespace engine {

// Deepest files the loaders accept: arrays and objects nested more than this
// many levels are refused. Real files nest well under 40.
inline constexpr int kMaxJsonNesting = 256;

// The deepest nesting of '[' and '{' outside strings, counted up to `stopAt`
// (the scan ends early once that depth is seen). Malformed text is measured
// as far as it goes; the parser reports what else is wrong with it.
int jsonNestingDepth(std::string_view text, int stopAt = kMaxJsonNesting + 1);

}  // namespace engine
