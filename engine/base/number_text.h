#pragma once
// The one grammar for numbers in the game's own text files (scripts and
// replays): plain decimal numbers, finite as the type they are read into.
//
//   [-] digits [. digits] [e|E [+|-] digits]      also ".5" and "5."
//
// Refused: an empty word, a leading '+', hexadecimal ("0x10"), "inf", "nan",
// anything left over after the number, and a value too large for the type
// ("1e39" as a float).
#include <string_view>

namespace engine {

// Reads the whole of `text` as a finite double. False (and `out` untouched)
// if it is not one.
bool parseDecimal(std::string_view text, double& out);

// The same for a float: also false when the value does not fit in a float.
bool parseDecimal(std::string_view text, float& out);

}  // namespace engine
