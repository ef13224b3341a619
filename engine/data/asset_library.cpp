#include "engine/data/asset_library.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/world.h"
#include "engine/data/blueprint_compiler.h"
#include "engine/data/scene_base.h"

namespace engine {
namespace {

nlohmann::json readJsonFile(const std::filesystem::path& file, const std::string& label) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(label + ": cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        return nlohmann::json::parse(buffer.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw LoadError(label + ": bad JSON: " + e.what());
    }
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

AssetLibrary::AssetLibrary(std::filesystem::path assetRoot, AssetLookup lookup)
    : root_(std::move(assetRoot)), lookup_(std::move(lookup)) {}

AssetLibrary::~AssetLibrary() = default;

bool AssetLibrary::isValidName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

std::filesystem::path AssetLibrary::fileOf(const char* folder, std::string_view name) const {
    return root_ / folder / (std::string(name) + ".json");
}

std::unique_ptr<Blueprint> AssetLibrary::compileScene(std::string_view name) {
    if (!isValidName(name))
        throw LoadError("\"" + std::string(name) + "\" is not a scene name (letters, digits, '_' and '-' only)");
    std::filesystem::path file = fileOf("scenes", name);
    std::string label = "scenes/" + std::string(name) + ".json";
    if (!std::filesystem::exists(file)) throw LoadError(label + ": no such scene");
    nlohmann::json doc = resolveSceneBase(readJsonFile(file, label), label, baseReader());
    auto bp = std::make_unique<Blueprint>();
    bp->name = std::string(name);
    BlueprintCompiler(*this, label, *bp).compileScene(doc);
    return bp;
}

std::unique_ptr<Blueprint> AssetLibrary::compileSceneText(const std::string& text, const std::string& fileLabel) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw LoadError(fileLabel + ": bad JSON: " + e.what());
    }
    doc = resolveSceneBase(doc, fileLabel, baseReader());
    auto bp = std::make_unique<Blueprint>();
    bp->name = fileLabel;
    BlueprintCompiler(*this, fileLabel, *bp).compileScene(doc);
    return bp;
}

SceneFileReader AssetLibrary::baseReader() const {
    return [this](const std::string& name, std::string& label) {
        label = "scenes/" + name + ".json";
        if (!isValidName(name))
            throw LoadError("\"" + name + "\" is not a scene name (letters, digits, '_' and '-' only)");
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
    if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    if (!isValidName(name)) throw LoadError("\"" + std::string(name) + "\" is not a template name");
    std::filesystem::path file = fileOf("templates", name);
    std::string label = "templates/" + std::string(name) + ".json";
    if (!std::filesystem::exists(file)) throw LoadError(label + ": no such template");
    nlohmann::json doc = readJsonFile(file, label);

    // Hand out the pointer before compiling, so that templates may refer to
    // each other (a pop-up that copies a sound that ...).
    auto owned = std::make_unique<Blueprint>();
    Blueprint* bp = owned.get();
    bp->name = std::string(name);
    templates_.emplace(std::string(name), std::move(owned));
    inlining_.emplace_back(name);
    try {
        BlueprintCompiler(*this, label, *bp).compileTemplate(doc);
    } catch (...) {
        inlining_.pop_back();
        templates_.erase(templates_.find(name));
        throw;
    }
    inlining_.pop_back();
    return bp;
}

void AssetLibrary::attach(World& world) {
    world.setSceneLoader([this](World& w, const std::string& name) {
        std::unique_ptr<Blueprint> bp = compileScene(name);  // throws before anything is touched
        w.unloadScene();
        buildBlueprint(w, *bp);
    });
}

std::vector<std::string> AssetLibrary::sceneNames() const { return namesIn(root_ / "scenes"); }
std::vector<std::string> AssetLibrary::templateNames() const { return namesIn(root_ / "templates"); }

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
