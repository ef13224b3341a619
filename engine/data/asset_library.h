#pragma once
// Scenes and templates as data. Reads assets/scenes/NAME.json and
// assets/templates/NAME.json (format: docs/data-formats.md), checks them
// against the registered component types and the sprite and sound catalogues,
// and compiles them into blueprints. Templates are compiled once and cached;
// a scene is compiled on each load, fully, before the old scene is unloaded,
// so a broken file never leaves a half-built scene.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/data/load_error.h"
#include "engine/data/scene_base.h"

namespace engine {

class Font;
class World;

// How the loader finds sprites and sounds by name; a lookup that is not set
// accepts no names.
struct AssetLookup {
    std::function<const Sprite*(std::string_view)> sprite;
    std::function<const AudioClip*(std::string_view)> sound;
    const Font* font = nullptr;  // the texts' font, given to every world attached
};

class AssetLibrary {
  public:
    AssetLibrary(std::filesystem::path assetRoot, AssetLookup lookup);
    ~AssetLibrary();

    // A scene or template name is only a name: letters, digits, '_' and '-',
    // 1 to 64 characters. Anything else could reach outside the assets folder.
    static bool isValidName(std::string_view name);

    // Compiles the scene (throws LoadError).
    std::unique_ptr<Blueprint> compileScene(std::string_view name);
    // The compiled template, cached (throws LoadError).
    const Blueprint& templ(std::string_view name);
    // Compiles the JSON text of a scene as if read from `fileLabel` (tests, tools).
    std::unique_ptr<Blueprint> compileSceneText(const std::string& text,
                                                const std::string& fileLabel);
    // Compiles the JSON text of a template the same way, without caching it.
    std::unique_ptr<Blueprint> compileTemplateText(const std::string& text,
                                                   const std::string& fileLabel);

    // Installs a scene loader into the world (compile, then unload, then
    // build) and gives it the font of the lookup.
    void attach(World& world);

    // Compiles every scene and template; returns one message per broken file.
    std::vector<std::string> checkAll();
    std::vector<std::string> sceneNames() const;
    std::vector<std::string> templateNames() const;

    const std::filesystem::path& root() const { return root_; }
    const AssetLookup& lookup() const { return lookup_; }

  private:
    friend class BlueprintCompiler;
    std::filesystem::path fileOf(const char* folder, std::string_view name) const;
    // Reads base scenes for scene files that name one (scene_base.h).
    SceneFileReader baseReader() const;
    // Template blueprint for a reference, compiled on first use. A chain of
    // references that comes back to a template being compiled is refused,
    // naming the chain of files.
    const Blueprint* templateForRef(std::string_view name);

    std::filesystem::path root_;
    AssetLookup lookup_;
    std::map<std::string, std::unique_ptr<Blueprint>, std::less<>> templates_;
    std::vector<std::string> inlining_;    // templates being compiled, innermost last (cycles)
    std::vector<std::string> cacheOrder_;  // cached templates in the order they were added
};

}  // namespace engine
