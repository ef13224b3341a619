#pragma once
// A broken scene or template file. The message names the file, the object
// path, the component and the field where they are known:
//   "assets/scenes/Stage1.json: object Lane1/Car2: component RiverObjects: field speed: expected
//   float, got "fast""
#include <stdexcept>
#include <string>

namespace engine {

struct LoadContext {
    std::string file;
    std::string objectPath;
    std::string component;
    std::string field;

    std::string describe(const std::string& problem) const {
        std::string m = file;
        if (!objectPath.empty()) m += ": object " + objectPath;
        if (!component.empty()) m += ": component " + component;
        if (!field.empty()) m += ": field " + field;
        return m + ": " + problem;
    }
};

class LoadError : public std::runtime_error {
  public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
    LoadError(const LoadContext& where, const std::string& problem)
        : std::runtime_error(where.describe(problem)) {}
};

}  // namespace engine
