// Collision filtering by layer: two colliders meet only when each one's
// layer is among the layers the other meets (an empty list meets every
// layer), in pairs Box2D finds (a dynamic body) and in pairs the system
// tests itself (triggers on bodies that are not dynamic).
#include <string>
#include <vector>

#include "physics_test_world.h"

namespace engine::test {
namespace {

struct Side {
    const char* layer;
    std::vector<std::string> meets;
};

struct FilterCase {
    const char* name;
    Side a, b;
    bool meet;
};

class LayerFilter : public PhysicsWorld,
                    public ::testing::WithParamInterface<std::tuple<FilterCase, const char*>> {
  protected:
    // A trigger box whose layer is set before its fixture is made, as a
    // scene file sets it.
    SceneObject* onLayer(const std::string& name, Vec2 pos, const Side& side,
                         const std::string& bodyType) {
        world.beginConstruction();
        SceneObject* o = box(name, pos, true, bodyType);
        auto* c = o->getComponent<BoxCollider2D>();
        c->layer = side.layer;
        c->meets = side.meets;
        world.endConstruction({o});
        return o;
    }
};

TEST_P(LayerFilter, PairsMeetOnlyWhenBothLayersAllowIt) {
    const auto& [c, bodyType] = GetParam();
    SceneObject* a = onLayer("A", {0, 0}, c.a, bodyType);
    SceneObject* b = onLayer("B", {0.5f, 0}, c.b, bodyType);
    step(2);
    EXPECT_EQ(logOf(a).enters.size(), c.meet ? 1u : 0u);
    EXPECT_EQ(logOf(b).enters.size(), c.meet ? 1u : 0u);
    EXPECT_EQ(logOf(a).stays.size(), c.meet ? 1u : 0u);
}

const FilterCase kCases[] = {
    {"DefaultsMeet", {"Default", {}}, {"Default", {}}, true},
    {"OneLayerMeetsAnother", {"Car", {"Frog"}}, {"Frog", {}}, true},
    {"ALayerThatMeetsOnlyAnotherSkipsItsOwn", {"Car", {"Frog"}}, {"Car", {"Frog"}}, false},
    {"EitherSideRefusing", {"Car", {"Frog"}}, {"Default", {}}, false},
    {"BothNamingEachOther", {"Car", {"Frog", "Car"}}, {"Car", {"Car"}}, true},
};

INSTANTIATE_TEST_SUITE_P(Layers, LayerFilter,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values("dynamic", "kinematic", "")),
                         [](const auto& p) {
                             std::string body = std::get<1>(p.param);
                             return std::string(std::get<0>(p.param).name) + "_" +
                                    (body.empty() ? "own" : body);
                         });

}  // namespace
}  // namespace engine::test
