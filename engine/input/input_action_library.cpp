#include "engine/input/input_action_library.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const InputActionSource>, std::less<>>& registry() {
    static std::map<std::string, std::shared_ptr<const InputActionSource>, std::less<>> sources;
    return sources;
}

}  // namespace

void loadInputActionsFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        if (!in) throw std::runtime_error(file.string() + ": cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        registerInputActions(file.stem().string(), InputActionSource::parse(text.str(), file.string()));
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
