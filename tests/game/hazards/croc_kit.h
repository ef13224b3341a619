#pragma once
// Helpers for the crocodile, snake, siren and one-shot animation tests:
// bare templates made on the spot, a log of the template copies a world makes
// (with the world time of each), and a probe that notes trigger entries.
// Clocks run on the 1/64 s frames of hazard_world.h.
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "hazard_world.h"

namespace croc_test {

using hazard_test::kFrame;

// Templates of one empty object each; they live as long as the kit.
class TemplateKit {
  public:
    engine::TemplateRef make(const std::string& name) {
        engine::Blueprint& bp = blueprints_.emplace_back();
        bp.name = name;
        bp.sourceFile = name + ".template";
        engine::BlueprintNode node;
        node.name = name;
        bp.nodes.push_back(node);
        return engine::TemplateRef{name, &bp};
    }

  private:
    std::deque<engine::Blueprint> blueprints_;  // stable addresses
};

// A template copy as the world traces it.
struct Copy {
    std::string name;
    engine::Vec3 at;
    double time;  // world time of the frame that made it
};

// Records every template copy of a world.
class CopyLog {
  public:
    explicit CopyLog(engine::World& world) {
        world.setTraceSink([this, &world](const std::string& event) {
            char name[80];
            Copy c;
            if (std::sscanf(event.c_str(), "copy %79s at %f %f %f", name, &c.at.x, &c.at.y,
                            &c.at.z) == 4) {
                c.name = name;
                c.time = world.time();
                copies.push_back(c);
            }
        });
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const Copy& c : copies) n += c.name == name;
        return n;
    }
    std::vector<Copy> copies;
};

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
