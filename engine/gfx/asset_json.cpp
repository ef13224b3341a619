/*
 * Turns asset text into JSON while refusing repeated keys, and shortens JSON values for messages.
 * The file reader loads the bytes and hands them to the text parser, with the path as the source
 * name.
 */
#include "engine/gfx/asset_json.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/base/asset_file.h"

namespace engine {

nlohmann::json parseAssetJson(std::string_view text, const std::string& sourceName) {
    // One key set per open object; keys always belong to the innermost one.
    std::vector<std::set<std::string>> open;
    // Only the first repeated key is kept. It is reported after parsing ends, so a syntax error
    // anywhere in the text takes precedence.
    std::string duplicate;
    auto callback = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        if (event == E::object_start) {
            open.emplace_back();
        } else if (event == E::object_end) {
            if (!open.empty()) open.pop_back();
        } else if (event == E::key && !open.empty() && duplicate.empty()) {
            const auto& key = parsed.get_ref<const std::string&>();
            // Sets are per object, so {"a": {"x": 1}, "b": {"x": 2}} passes, while {"x": 1, "x":
            // 2} records "x".
            if (!open.back().insert(key).second) duplicate = key;
        }
        return true;
    };
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.begin(), text.end(), callback);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(sourceName + ": not valid JSON: " + e.what());
    }
    if (!duplicate.empty()) {
        throw std::runtime_error(sourceName + ": key \"" + duplicate +
                                 "\" appears twice in one object");
    }
    return doc;
}

nlohmann::json readAssetJsonFile(const std::filesystem::path& file) {
    AssetFileRead read = readAssetFile(file);
    if (!read.ok) throw std::runtime_error(read.error);
    return parseAssetJson(read.bytes, file.string());
}

std::string describeJson(const nlohmann::json& value) {
    // With the replace handler, invalid UTF-8 is substituted; the default handler would throw
    // while an error message is being built.
    std::string s = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    constexpr std::size_t kMax = 40;
    if (s.size() > kMax) s = s.substr(0, kMax) + "...";
    return s;
}

}  // namespace engine
