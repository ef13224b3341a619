#include "engine/input/input_action_library.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/base/asset_file.h"

namespace engine {
namespace {

// The shipped descriptions by name: one table per process, like the asset
// files it is read from. The descriptions are immutable and shared; the table
// is locked because worlds on several threads (replay checks) look names up
// while another loads its assets.
struct Library {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const InputActionSource>, std::less<>> sources;
};

Library& library() {
    static Library l;
    return l;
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
    Library& l = library();
    std::lock_guard hold(l.lock);
    l.sources[std::move(name)] = std::move(source);
}

std::shared_ptr<const InputActionSource> findInputActions(std::string_view name) {
    Library& l = library();
    std::lock_guard hold(l.lock);
    auto it = l.sources.find(name);
    return it == l.sources.end() ? nullptr : it->second;
}

}  // namespace engine
