#pragma once
// Strict JSON reading for art assets. Beyond plain parsing it rejects a key
// that appears twice in one object (a second "frog" sprite or palette entry
// would otherwise silently replace the first). All errors are
// std::runtime_error messages that start with the source name.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Parses text; sourceName (usually the file path) prefixes every error.
nlohmann::json parseAssetJson(std::string_view text, const std::string& sourceName);

// Reads and parses a file; a missing or unreadable file is an error too.
nlohmann::json readAssetJsonFile(const std::filesystem::path& file);

// Short description of a JSON value for error messages, e.g. "\"#12\"" or "[1,2]",
// cut to a readable length.
std::string describeJson(const nlohmann::json& value);

}  // namespace engine
