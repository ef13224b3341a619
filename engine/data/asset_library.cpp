/*
 * Turns the JSON files of scenes and templates into compiled blueprints and plugs that into a
 * world's scene loading. A name is checked, mapped to a file below the asset root, read, parsed
 * and handed to a BlueprintCompiler, which calls back into templateForRef for the templates it
 * meets. The template cache, the stack of templates being compiled and the order of caching work
 * together there, so that cycles are caught and a failed compile is undone. Files are named in
 * messages by a short label such as scenes/NAME.json.
 */
#include "engine/data/asset_library.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/asset_file.h"
#include "engine/base/json_depth.h"
#include "engine/components/scene_renderer.h"
#include "engine/core/world.h"
#include "engine/data/blueprint_compiler.h"
#include "engine/data/scene_base.h"
#include "engine/prefs/preferences.h"

namespace engine {
namespace {

// Scene and template files larger than this are refused (bytes).

nlohmann::json parseJsonText(const std::string& text, const std::string& label) {
    // The depth is measured on the raw text, before parsing, because recursive code walks the
    // parsed tree later (the compiler's printer of values, for one) and its stack use grows with
    // the nesting.
    if (jsonNestingDepth(text) > kMaxJsonNesting)
        throw LoadError(label + ": nested more than " + std::to_string(kMaxJsonNesting) +
                        " levels deep");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // bad syntax, or a number too large (1e400)
        throw LoadError(label + ": bad JSON: " + e.what());
    }
}

nlohmann::json readJsonFile(const std::filesystem::path& file, const std::string& label) {
    std::error_code ec;
    // With an error_code this check returns false instead of throwing when the path cannot be
    // examined, so that case ends in the same LoadError as a folder in place of the file.
    if (!std::filesystem::is_regular_file(file, ec))
        throw LoadError(label + ": not a regular file");
    AssetFileRead read = readAssetFile(file);
    if (!read.ok) {
        // The reader names the full path; the label is the file as the game knows it.
        const std::string why = read.error.substr(read.error.rfind(": ") + 2);
        throw LoadError(label + ": " + why);
    }
    return parseJsonText(read.bytes, label);
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const auto& file : listAssetFiles(folder, ".json")) out.push_back(file.stem().string());
    return out;
}

}  // namespace

AssetLibrary::AssetLibrary(std::filesystem::path assetRoot, AssetLookup lookup)
    : root_(std::move(assetRoot)), lookup_(std::move(lookup)) {}

AssetLibrary::~AssetLibrary() = default;

bool AssetLibrary::isValidName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    // Letters are compared as plain ASCII ranges, so the answer does not depend on the locale. A
    // name such as "level.2" is refused for its dot.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

std::filesystem::path AssetLibrary::fileOf(const char* folder, std::string_view name) const {
    return root_ / folder / (std::string(name) + ".json");
}

std::unique_ptr<Blueprint> AssetLibrary::compileScene(std::string_view name) {
    if (!isValidName(name))
        throw LoadError("\"" + std::string(name) +
                        "\" is not a scene name (letters, digits, '_' and '-' only)");
    std::filesystem::path file = fileOf("scenes", name);
    std::string label = "scenes/" + std::string(name) + ".json";
    if (!std::filesystem::exists(file)) throw LoadError(label + ": no such scene");
    // The base is resolved before compiling, since the compiler refuses every top-level key of a
    // scene except "objects".
    nlohmann::json doc = resolveSceneBase(readJsonFile(file, label), label, baseReader());
    auto bp = std::make_unique<Blueprint>();
    bp->name = std::string(name);
    BlueprintCompiler(*this, label, *bp).compileScene(doc);
    return bp;
}

std::unique_ptr<Blueprint> AssetLibrary::compileSceneText(const std::string& text,
                                                          const std::string& fileLabel) {
    nlohmann::json doc = parseJsonText(text, fileLabel);
    doc = resolveSceneBase(doc, fileLabel, baseReader());
    auto bp = std::make_unique<Blueprint>();
    bp->name = fileLabel;
    BlueprintCompiler(*this, fileLabel, *bp).compileScene(doc);
    return bp;
}

std::unique_ptr<Blueprint> AssetLibrary::compileTemplateText(const std::string& text,
                                                             const std::string& fileLabel) {
    // The text gets no cache entry and is not put on inlining_. Templates it refers to still go
    // through templateForRef, so they are cached as usual.
    nlohmann::json doc = parseJsonText(text, fileLabel);
    auto bp = std::make_unique<Blueprint>();
    bp->name = fileLabel;
    BlueprintCompiler(*this, fileLabel, *bp).compileTemplate(doc);
    return bp;
}

SceneFileReader AssetLibrary::baseReader() const {
    // The reader captures this library and must not outlive it. The label is an output: it tells
    // the caller how to name the base file in messages.
    return [this](const std::string& name, std::string& label) {
        label = "scenes/" + name + ".json";
        if (!isValidName(name))
            throw LoadError("\"" + name +
                            "\" is not a scene name (letters, digits, '_' and '-' only)");
        std::filesystem::path file = fileOf("scenes", name);
        if (!std::filesystem::exists(file)) throw LoadError(label + ": no such base scene");
        return readJsonFile(file, label);
    };
}

const Blueprint& AssetLibrary::templ(std::string_view name) {
    const Blueprint* bp = templateForRef(name);
    return *bp;
}

const Blueprint* AssetLibrary::templateForRef(std::string_view name) {
    // The stack is searched before the cache and the disk: a template in progress is not cached
    // yet, so without this check it would be compiled again without end. When a refers to b and b
    // to a, the stack holds a, b and the message reads a -> b -> a. The chain starts at the
    // repeated name, not at the outermost template.
    if (auto cycle = std::find(inlining_.begin(), inlining_.end(), name);
        cycle != inlining_.end()) {
        // Still being compiled: a chain of references came back to it.
        std::string chain;
        for (auto it = cycle; it != inlining_.end(); ++it)
            chain += "templates/" + *it + ".json -> ";
        throw LoadError("template reference cycle: " + chain + "templates/" + std::string(name) +
                        ".json");
    }
    if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    if (!isValidName(name)) throw LoadError("\"" + std::string(name) + "\" is not a template name");
    std::filesystem::path file = fileOf("templates", name);
    std::string label = "templates/" + std::string(name) + ".json";
    if (!std::filesystem::exists(file)) throw LoadError(label + ": no such template");
    nlohmann::json doc = readJsonFile(file, label);

    // Cached only once compiled: a template that fails leaves nothing behind,
    // and neither does any template first compiled on its behalf (nothing in
    // the cache can point at a removed entry).
    const std::size_t cachedBefore = cacheOrder_.size();
    auto owned = std::make_unique<Blueprint>();
    owned->name = std::string(name);
    inlining_.emplace_back(name);
    try {
        BlueprintCompiler(*this, label, *owned).compileTemplate(doc);
    } catch (...) {
        inlining_.pop_back();
        // If compiling a first cached b and then failed, cacheOrder_ is one longer than
        // cachedBefore and b is removed here. Templates cached before the call stay, so pointers
        // to them remain valid.
        while (cacheOrder_.size() > cachedBefore) {
            templates_.erase(templates_.find(cacheOrder_.back()));
            cacheOrder_.pop_back();
        }
        throw;
    }
    inlining_.pop_back();
    // The map owns the blueprint through a unique_ptr, so its address does not change when more
    // templates are cached. Template fields and callers can therefore hold this pointer while the
    // library lives.
    Blueprint* bp = owned.get();
    templates_.emplace(std::string(name), std::move(owned));
    cacheOrder_.emplace_back(name);
    return bp;
}

void AssetLibrary::attach(World& world) {
    // The loader captures this library, which must live for as long as the world may load scenes.
    world.setSceneLoader([this](World& w, const std::string& name) {
        std::unique_ptr<Blueprint> bp = compileScene(name);  // throws before anything is touched
        w.session().preferences().flush();  // a scene change is a natural point to be on disk
        w.unloadScene();
        buildBlueprint(w, *bp);
    });
    if (lookup_.font) setDefaultFont(world, lookup_.font);
}

std::vector<std::string> AssetLibrary::sceneNames() const {
    return namesIn(root_ / "scenes");
}
std::vector<std::string> AssetLibrary::templateNames() const {
    return namesIn(root_ / "templates");
}

// Failures are collected, not thrown on, so one run reports on every file. Templates go first and
// stay cached for the scenes. A broken template is never cached, so each file that uses it
// compiles it again and reports it too.
std::vector<std::string> AssetLibrary::checkAll() {
    std::vector<std::string> problems;
    for (const std::string& t : templateNames()) {
        try {
            templ(t);
        } catch (const std::exception& e) {
            problems.emplace_back(e.what());
        }
    }
    for (const std::string& s : sceneNames()) {
        try {
            compileScene(s);
        } catch (const std::exception& e) {
            problems.emplace_back(e.what());
        }
    }
    return problems;
}

}  // namespace engine
