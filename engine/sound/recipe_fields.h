#pragma once
// Checked reads of recipe fields from JSON. Every failure throws std::runtime_error
// whose message starts with the caller's context (file, sound, layer) and names the
// key and the bad value, e.g. "sfx.json: sound 'hop': layer 1: 'duty' is 1.5,
// expected 0.01..0.99".
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

namespace engine::recipe {

using Json = nlohmann::json;

[[noreturn]] void fail(std::string_view context, std::string_view message);

// A short printable form of a JSON value for error messages.
std::string describe(const Json& value);

// Throws unless `value` is an object.
void requireObject(const Json& value, std::string_view what, std::string_view context);

// Throws on any key of `object` not in `allowed`. The key "comment" is always
// allowed (JSON has no comments, so recipes may carry notes there).
void checkKeys(const Json& object, std::span<const std::string_view> allowed,
               std::string_view context);
inline void checkKeys(const Json& object, std::initializer_list<std::string_view> allowed,
                      std::string_view context) {
    checkKeys(object, std::span<const std::string_view>(allowed.begin(), allowed.size()), context);
}

// The number at `key`, or `fallback` when the key is absent; throws when it is not a
// number or lies outside [min, max].
float readNumber(const Json& object, std::string_view key, float fallback, float min, float max,
                 std::string_view context);

// Like readNumber, but the key must be present.
float requireNumber(const Json& object, std::string_view key, float min, float max,
                    std::string_view context);

// Checks a number that is not stored under a key (array items): `what` names it.
float checkNumber(const Json& value, std::string_view what, float min, float max,
                  std::string_view context);

bool readBool(const Json& object, std::string_view key, bool fallback, std::string_view context);

// The string at `key`, or `fallback` when absent; throws when it is not a string.
std::string readString(const Json& object, std::string_view key, std::string_view fallback,
                       std::string_view context);

}  // namespace engine::recipe
