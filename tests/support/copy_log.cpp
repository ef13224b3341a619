/*
 * Picks the template copies out of a world's trace events, so that tests can check what was
 * spawned, where and when.
 */
#include "tests/support/copy_log.h"

#include <cstdio>

#include "engine/core/world.h"

namespace test_support {

CopyLog::CopyLog(engine::World& world) {
    world.setTraceSink([this, &world](const std::string& event) {
        char name[80];
        TemplateCopy c;
        // Only a line that yields all four fields is logged, so other events are passed over. The
        // width 79 leaves room for the terminating zero in `name`.
        if (std::sscanf(event.c_str(), "copy %79s at %f %f %f", name, &c.at.x, &c.at.y, &c.at.z) ==
            4) {
            c.name = name;
            c.time = world.time();
            copies.push_back(c);
        }
    });
}

int CopyLog::count(const std::string& name) const {
    int n = 0;
    for (const TemplateCopy& c : copies) n += c.name == name;
    return n;
}

}  // namespace test_support
