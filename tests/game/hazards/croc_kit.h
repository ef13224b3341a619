#pragma once
// Helpers for the crocodile, snake, siren and one-shot animation tests:
// bare templates made on the spot, a log of the template copies a world makes
// (with the world time of each), and a probe that notes trigger entries.
// Clocks run on the 1/64 s frames of hazard_world.h.
#include <string>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "hazard_world.h"
#include "tests/support/copy_log.h"
#include "tests/support/template_kit.h"

namespace croc_test {

using hazard_test::kFrame;

// Templates of one empty object each (kit.make(name)); they live as long as
// the kit.
using TemplateKit = test_support::TemplateKit;

// A template copy as the world traces it, and the log of every copy a world
// makes, with the world time of each.
using Copy = test_support::TemplateCopy;
using CopyLog = test_support::CopyLog;

// Notes the world time of each trigger entry of its object, and the tag of
// the other object.
class EntryProbe : public engine::Component {
  public:
    static constexpr const char* kTypeName = "CrocTestEntryProbe";
    struct Entry {
        std::string tag;
        double time;
    };
    std::vector<Entry> entries;
    int count(const std::string& tag) const {
        int n = 0;
        for (const Entry& e : entries) n += e.tag == tag;
        return n;
    }
    void onTriggerEnter(engine::Collider2D& other) override {
        entries.push_back({other.object().tag(), world().time()});
    }
};

}  // namespace croc_test
