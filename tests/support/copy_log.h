#pragma once
// A log of the template copies a world makes, read from its trace lines
// ("copy NAME at X Y Z"), with the world time of the frame that made each.
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {
class World;
}

namespace test_support {

struct TemplateCopy {
    std::string name;
    engine::Vec3 at;
    double time = 0;  // world time of the frame that made it
};

// Takes the world's trace sink for as long as it lives.
class CopyLog {
  public:
    explicit CopyLog(engine::World& world);
    // Copies of the template named `name` so far.
    int count(const std::string& name) const;

    std::vector<TemplateCopy> copies;
};

}  // namespace test_support
