/*
 * Turns JSON settings text into a ServiceSettings value and stores one such value per session.
 * Loading reads the file and hands its bytes to the parser, which checks the member names first,
 * then the two string maps, then the single values. The first problem ends the work with a
 * std::runtime_error, so a caller gets either complete settings or none. Members may be missing
 * and then keep their defaults; a lookup of an unknown name gives an empty string instead of
 * failing.
 */
#include "engine/services/leaderboard_settings.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/asset_file.h"
#include "engine/core/session.h"
#include "engine/services/session_services.h"
#include "engine/services/url_link.h"

namespace engine {
namespace {

using json = nlohmann::json;

[[noreturn]] void fail(const std::string& file, const std::string& what) {
    throw std::runtime_error(file + ": " + what);
}

// A JSON object of strings, checked by `check` (which returns a problem or empty).
using Check = std::string (*)(const std::string&);

std::map<std::string, std::string, std::less<>> stringMap(const json& doc, const char* member,
                                                          const std::string& file, Check check) {
    std::map<std::string, std::string, std::less<>> out;
    auto it = doc.find(member);
    // A missing member is no error: the map stays empty and lookups in it return empty strings.
    if (it == doc.end()) return out;
    if (!it->is_object())
        fail(file, std::string(member) + ": expected an object, got " + it->dump());
    for (const auto& [key, value] : it->items()) {
        const std::string where = std::string(member) + "." + key;
        if (!value.is_string()) fail(file, where + ": expected a string, got " + value.dump());
        const std::string text = value.get<std::string>();
        if (auto problem = check(text); !problem.empty())
            fail(file, where + ": " + value.dump() + " is refused: " + problem);
        out.emplace(key, text);
    }
    return out;
}

std::string boardIdProblem(const std::string& id) {
    if (id.empty()) return "it is empty";
    for (char c : id) {
        const auto u = static_cast<unsigned char>(c);
        // The accepted range is 0x21 to 0x7e, that is '!' to '~'. An accented e in UTF-8 is the
        // bytes 0xC3 0xA9, so its first byte is already refused.
        if (u <= 0x20 || u >= 0x7f)
            return "it holds a space, a control character or a non-ASCII byte";
    }
    return {};
}

}  // namespace

std::string ServiceSettings::board(std::string_view name) const {
    auto it = boards.find(name);
    return it == boards.end() ? std::string() : it->second;
}

std::string ServiceSettings::link(std::string_view name) const {
    auto it = links.find(name);
    return it == links.end() ? std::string() : it->second;
}

ServiceSettings parseServiceSettings(std::string_view text, const std::string& file) {
    // The last two arguments turn exceptions off and let comments through; bad text then yields a
    // discarded value, which the next line turns into the same error type as the other problems.
    json doc = json::parse(text.begin(), text.end(), nullptr, false, true);
    if (doc.is_discarded()) fail(file, "not valid JSON");
    if (!doc.is_object()) fail(file, "expected a JSON object");
    // Refusing unknown members makes a misspelt name such as "board" an error; otherwise it would
    // look like a missing member and be ignored.
    for (const auto& [key, value] : doc.items())
        if (key != "boards" && key != "iosBoard" && key != "links" && key != "localBoard")
            fail(file, "unknown member \"" + key + "\"");
    ServiceSettings out;
    out.boards = stringMap(doc, "boards", file, boardIdProblem);
    out.links =
        stringMap(doc, "links", file, [](const std::string& url) { return linkProblem(url); });
    if (auto it = doc.find("iosBoard"); it != doc.end()) {
        if (!it->is_string()) fail(file, "iosBoard: expected a string, got " + it->dump());
        out.iosBoard = it->get<std::string>();
        if (auto problem = boardIdProblem(out.iosBoard); !problem.empty())
            fail(file, "iosBoard: " + it->dump() + " is refused: " + problem);
    }
    if (auto it = doc.find("localBoard"); it != doc.end()) {
        if (!it->is_object()) fail(file, "localBoard: expected an object, got " + it->dump());
        for (const auto& [key, value] : it->items()) {
            if (key != "signInFails") fail(file, "localBoard: unknown member \"" + key + "\"");
            if (!value.is_boolean())
                fail(file, "localBoard.signInFails: expected true or false, got " + value.dump());
            out.localSignInFails = value.get<bool>();
        }
    }
    return out;
}

ServiceSettings loadServiceSettings(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error_code overload a failed lookup returns false instead of throwing a
    // filesystem_error, so it too ends in fail().
    if (!std::filesystem::exists(file, ec)) fail(file.string(), "no such file");
    AssetFileRead read = readAssetFile(file);
    if (!read.ok) throw std::runtime_error(read.error);
    return parseServiceSettings(read.bytes, file.string());
}

const ServiceSettings& serviceSettings(Session& session) {
    return session.services().settings;
}

void setServiceSettings(Session& session, ServiceSettings settings) {
    session.services().settings = std::move(settings);
}

}  // namespace engine
