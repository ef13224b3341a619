// Chunks and generated rows: thinning by kind, the chunk's speed pass, the
// filled row's columns and push, removal behind the frog, and the layout grid.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "engine/base/random.h"
#include "game/survival/AutoYposition.h"
#include "game/survival/RowMarkerAutoPosition.h"
#include "game/survival/Surv_ObjRwCtrl.h"
#include "game/survival/Surv_ResetPosit.h"
#include "game/survival/row_thinning.h"
#include "survival_world.h"

namespace lilyhop {
namespace {

using testing::kSurvFrame;
using testing::runSurv;

// A draw that returns the scripted values in order.
std::function<int(int, int)> scripted(std::deque<int> values) {
    // A std::function may be copied. Sharing the queue makes all copies draw from the same
    // sequence instead of each starting again.
    auto left = std::make_shared<std::deque<int>>(std::move(values));
    return [left](int, int) {
        // The queue must not run dry, so every case has to script at least as many values as the
        // rule draws.
        int v = left->front();
        left->pop_front();
        return v;
    };
}

TEST(RowThinning, ByKind) {
    struct Case {
        const char* what;
        bool car, snake, river;
        std::deque<int> draws;
        std::vector<int> removed;
    };
    // For a car row the first draw decides how many go and the next ones name the columns. With
    // {0, 3, 3, 3, 1} column 3 goes first, the two repeated 3s are rejected, and 1 is the second.
    // A snake row draws nothing.
    const Case cases[] = {
        {"car, c = 4 keeps three", true, false, false, {4, 2, 1}, {2}},
        {"car, other c keeps two", true, false, false, {7, 2, 0}, {2, 0}},
        {"car, f redrawn until it differs", true, false, false, {0, 3, 3, 3, 1}, {3, 1}},
        {"snake keeps the second", false, true, false, {}, {0, 2, 3}},
        {"river, 0 keeps all", false, false, true, {0}, {}},
        {"river, 1 drops one", false, false, true, {1, 2}, {2}},
        {"plain keeps all", false, false, false, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowThinning(c.car, c.snake, c.river, scripted(c.draws)), c.removed) << c.what;
}

TEST(RowThinning, ACarRowNeverLosesTheSameColumnTwice) {
    // A fixed seed gives the same 500 rows on each run, so a failure can be repeated.
    engine::Random random(5);
    for (int n = 0; n < 500; ++n) {
        std::vector<int> r =
            rowThinning(true, false, false, [&](int a, int b) { return random.integer(a, b); });
        // This has to be an ASSERT: the values are indexed below, and the test must stop if the
        // size is wrong.
        ASSERT_TRUE(r.size() == 1 || r.size() == 2);
        if (r.size() == 2) {
            EXPECT_NE(r[0], r[1]);
        }
    }
}

class RowsTest : public ::testing::Test, public testing::SurvivalWorld {
  protected:
    // Call makeItemTemplate first, because the template is copied into the row's slots here. The
    // row is both a child of the chunk and an entry in its list, in the order of the calls.
    Surv_ObjRwCtrl* addRow(float push, float y = 1.9f) {
        engine::SceneObject* row = world.createObject("Row", chunk);
        row->setLocalPosition({0, y, 0});
        auto* r = row->addComponent<Surv_ObjRwCtrl>();
        r->sped = push;
        engine::TemplateRef* slots[] = {&r->rvrObj0, &r->rvrObj1, &r->rvrObj2, &r->rvrObj3,
                                        &r->rvrObj4, &r->rvrObj5, &r->rvrObj6};
        // All seven slots get the same template, so the kind of object a row picks makes no
        // difference to the result.
        for (int k = 0; k < 7; ++k) *slots[k] = itemTemplate;
        chunk->getComponent<BG_Manag>()->rwLst.emplace_back(row);
        return r;
    }
    // A row-object template: a dynamic body of 0.1 g and a Surv_RiverObj with no push of its own.
    void makeItemTemplate() {
        // The template reference keeps a pointer to this blueprint, so it has to stay at a fixed
        // address for as long as rows may copy from it.
        engine::Blueprint& bp = blueprints.emplace_back();
        bp.name = "Item";
        engine::BlueprintNode node;
        node.name = "Item";
        const engine::ComponentType& bodyType = engine::componentType<engine::Rigidbody2D>();
        node.components.push_back({&bodyType,
                                   true,
                                   {{bodyType.findField("gravityScale"), {0.0f}},
                                    {bodyType.findField("mass"), {0.0001f}}}});
        node.components.push_back({&engine::componentType<Surv_RiverObj>(), true, {}});
        bp.nodes.push_back(node);
        itemTemplate = {"Item", &bp};
    }
    // A deque does not move its existing elements when one is added at the end, so pointers to
    // earlier blueprints stay valid.
    std::deque<engine::Blueprint> blueprints;
    engine::TemplateRef itemTemplate;
};

TEST_F(RowsTest, NearlyEqualNeighboursAreMadeFasterAndOthersLeftAlone) {
    makeItemTemplate();
    world.session().random().seed(2);
    Surv_ObjRwCtrl* a = addRow(0.005f);
    // Only 0.001 above its neighbour, so this row gets an extra 0.002 to 0.005 and ends between
    // 0.008 and 0.011. The row at 0.016 is then still at least 0.005 away and keeps its speed.
    Surv_ObjRwCtrl* b = addRow(0.006f, 3.8f);
    Surv_ObjRwCtrl* c = addRow(0.016f, 5.7f);
    world.frame(kSurvFrame);
    runSurv(world, 0.02f);
    EXPECT_FLOAT_EQ(a->sped, 0.005f);
    EXPECT_GE(b->sped, 0.008f);
    EXPECT_LE(b->sped, 0.011f);
    EXPECT_FLOAT_EQ(c->sped, 0.016f);
}

TEST_F(RowsTest, ARowFillsItsFourColumnsAndPushesThemOneWay) {
    makeItemTemplate();
    Surv_ObjRwCtrl* r = addRow(0.004f);
    r->lft = true;  // drawn on creation; fixed here
    world.frame(kSurvFrame);
    runSurv(world, 0.02f);
    ASSERT_EQ(r->objs.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        engine::SceneObject* o = r->objs[k].get();
        ASSERT_NE(o, nullptr);
        // The columns are -3, -1, 1 and 3. The tolerance allows for objects that have already
        // begun to move.
        EXPECT_NEAR(o->position().x, -3.0f + 2 * k, 0.02f);
        EXPECT_NEAR(o->position().y, 1.9f, 1e-4f);
        EXPECT_EQ(o->parent(), &r->object());
    }
    runSurv(world, 0.2f);
    for (const engine::ObjectRef& ref : r->objs) {
        // 0.0065 N in all at 200 units/s per newton gives 1.3, negative because the row goes left.
        auto* body = ref->getComponent<engine::Rigidbody2D>();
        // Its own 0.0025 and the row's 0.004, both to the left: 1.3 units/s.
        EXPECT_NEAR(body->velocity().x, -1.3f, 0.01f);
        EXPECT_TRUE(ref->getComponent<Surv_RiverObj>()->lft);
    }
}

TEST_F(RowsTest, SnakeRowsKeepTheSecondObjectAndLeftOnesAreTurned) {
    makeItemTemplate();
    Surv_ObjRwCtrl* r = addRow(0.004f);
    // Both flags are set before the first frame, so the row is filled as a snake row going left.
    r->isSnak = true;
    r->lft = true;
    world.frame(kSurvFrame);
    runSurv(world, 0.02f);
    runSurv(world, 0.2f);
    ASSERT_EQ(r->objs.size(), 4u);
    // Removed columns leave empty entries and the list keeps its four places, so an index still
    // stands for a column. Check an entry before using it.
    EXPECT_TRUE(!r->objs[0] && r->objs[1] && !r->objs[2] && !r->objs[3]);
    EXPECT_NEAR(r->objs[1]->position().y, 1.9f, 1e-4f);
    EXPECT_FLOAT_EQ(r->objs[1]->localEuler().y, -18);
}

TEST_F(RowsTest, TheChunkGoesOnceTheFrogIsTwentyAboveItAndATouchedSweeperTakesARow) {
    makeItemTemplate();
    Surv_ObjRwCtrl* r = addRow(0.004f);
    addFrog();
    // Exactly 20 above the chunk is not enough; the chunk goes only when the frog is higher than
    // that, as at 20.1 below.
    frog()->setPosition({0, 20, 10});
    runSurv(world, 0.1f);
    EXPECT_FALSE(chunk->isBeingDestroyed());
    // The sweeper stands far from the row and is handed over directly, so the row's removal is due
    // to the contact and not to the frog's height.
    engine::SceneObject* sweeper = addTrigger("DstRvrObj", {0, 50, 0});
    r->onTriggerEnter(*sweeper->getComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(r->object().isBeingDestroyed());
    frog()->setPosition({0, 20.1f, 10});
    world.frame(kSurvFrame);
    // The chunk is looked up by path because its pointer must not be used after the frame that
    // destroys it.
    EXPECT_EQ(world.findByPath("Chunk0"), nullptr);
}

TEST_F(RowsTest, TheLayoutGridPutsMarkersOnTheSlotLines) {
    // The references are 12 units apart, and the eleven markers divide that into 12 equal slots of
    // 1 unit: marker k lies at -6 + (k + 1), from -5 to 5.
    place("Bottom", "BottomReference", {0, -6, 0});
    place("Top", "TopReference", {0, 6, 0});
    engine::SceneObject* o = world.createObject("Markers");
    auto* grid = o->addComponent<RowMarkerAutoPosition>();
    engine::ObjectRef* slots[] = {&grid->marker0, &grid->marker1, &grid->marker2, &grid->marker3,
                                  &grid->marker4, &grid->marker5, &grid->marker6, &grid->marker7,
                                  &grid->marker8, &grid->marker9, &grid->marker10};
    for (auto* s : slots) *s = world.createObject("M");
    engine::SceneObject* lane = world.createObject("Lane");
    auto* slot = lane->addComponent<AutoYposition>();
    // Row 3 is three slots above the bottom reference, and the offset is added to that: -6 + 3 +
    // 0.25 = -2.75.
    slot->Wh_Row = 3;
    slot->yOff = 0.25f;
    engine::SceneObject* side = world.createObject("Side");
    side->setPosition({9, 4, 3});
    auto* offset = side->addComponent<Surv_ResetPosit>();
    offset->targObj = lane;
    offset->xOffst = -1.5f;
    runSurv(world, 0.05f);
    EXPECT_FLOAT_EQ(grid->marker0->position().y, -5);
    EXPECT_FLOAT_EQ(grid->marker10->position().y, 5);
    EXPECT_FLOAT_EQ(lane->position().y, -6 + 3 + 0.25f);
    // x is the target's 0 plus the offset of -1.5. The object's own height of 4 is kept, while its
    // z goes from 3 to 0.
    EXPECT_EQ(side->position(), (engine::Vec3{-1.5f, 4, 0}));
}

}  // namespace
}  // namespace lilyhop
