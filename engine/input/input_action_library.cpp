/*
 * Keeps parsed action descriptions in one process-wide map, filled by the folder loader or by
 * direct registration and read back as shared pointers.
 */
#include "engine/input/input_action_library.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/base/asset_file.h"

namespace engine {
namespace {

// Built on first use. The transparent comparator lets findInputActions search with a string_view
// without building a string.
std::map<std::string, std::shared_ptr<const InputActionSource>, std::less<>>& registry() {
    static std::map<std::string, std::shared_ptr<const InputActionSource>, std::less<>> sources;
    return sources;
}

}  // namespace

void loadInputActionsFolder(const std::filesystem::path& folder) {
    // A file that can't be read or parsed throws and ends the loop; those registered before it
    // stay registered.
    for (const auto& file : listAssetFiles(folder, ".json")) {
        AssetFileRead read = readAssetFile(file);
        if (!read.ok) throw std::runtime_error(read.error);
        registerInputActions(file.stem().string(),
                             InputActionSource::parse(read.bytes, file.string()));
    }
}

void registerInputActions(std::string name, std::shared_ptr<const InputActionSource> source) {
    registry()[std::move(name)] = std::move(source);
}

std::shared_ptr<const InputActionSource> findInputActions(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

}  // namespace engine
