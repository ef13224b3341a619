#include "engine/physics/sensor_overlaps.h"

namespace engine {
namespace {

class Collect : public b2QueryCallback {
  public:
    explicit Collect(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(fixture);
        // True keeps the query going; false would end it at the first fixture found.
        return true;
    }

  private:
    std::vector<b2Fixture*>& out_;
};

}  // namespace

std::vector<std::pair<b2Fixture*, b2Fixture*>> findNonDynamicSensorOverlaps(
    b2World& world, const std::vector<b2Fixture*>& sensors) {
    std::vector<std::pair<b2Fixture*, b2Fixture*>> out;
    std::vector<b2Fixture*> candidates;
    for (b2Fixture* sensor : sensors) {
        b2Body* body = sensor->GetBody();
        candidates.clear();
        Collect collect(candidates);
        // The query finds fixtures whose broad-phase boxes meet the sensor's
        // box; the exact shape test below decides.
        world.QueryAABB(&collect, sensor->GetAABB(0));
        for (b2Fixture* other : candidates) {
            b2Body* otherBody = other->GetBody();
            if (otherBody == body || otherBody->GetType() == b2_dynamicBody) continue;
            if (body->GetType() == b2_staticBody && otherBody->GetType() == b2_staticBody) continue;
            // The layers' filter, as Box2D applies it to the pairs it finds.
            const b2Filter& fa = sensor->GetFilterData();
            const b2Filter& fb = other->GetFilterData();
            if ((fa.maskBits & fb.categoryBits) == 0 || (fb.maskBits & fa.categoryBits) == 0)
                continue;
            if (b2TestOverlap(sensor->GetShape(), 0, other->GetShape(), 0, body->GetTransform(),
                              otherBody->GetTransform()))
                out.emplace_back(sensor, other);
        }
    }
    return out;
}

}  // namespace engine
