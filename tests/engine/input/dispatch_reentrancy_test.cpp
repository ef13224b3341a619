// Handlers that change assets, subscriptions or listeners while an event is
// being dispatched.
#include <gtest/gtest.h>

#include "input_test_support.h"

namespace lilyhop_test {
namespace {

using engine::ActionEvent;
using engine::CallbackContext;

// Three assets built from the same source, all enabled, so one press of w reaches Jump_Forward in
// each. The tests count on asset 0 being served before asset 1, which is why the interfering
// handler often sits on asset 0.
class Reentrancy : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        for (auto& asset : assets) {
            asset = loadFrog();
            asset->enable();
        }
    }
    engine::InputAction& forward(int i) { return *assets[i]->findAction("Jump_Forward"); }
    // Counts Jump_Forward performed on asset `i`.
    void count(int i, int& calls) {
        forward(i).subscribe(ActionEvent::Performed, [&calls](auto&) { ++calls; });
    }

    // As a member of the derived fixture this is destroyed before the input system in the base, so
    // no asset outlives the system it was loaded into.
    std::unique_ptr<engine::InputActionAsset> assets[3];
};

TEST_F(Reentrancy, HandlerDestroysLaterAssetAndItsOwn) {
    int first = 0, second = 0, third = 0;
    forward(0).subscribe(ActionEvent::Performed, [&](auto&) {
        ++first;
        assets[1].reset();
    });
    count(1, second);
    // The second handler on asset 2's action destroys the asset it belongs to;
    // the third must not run and nothing may touch the dead action.
    count(2, third);
    forward(2).subscribe(ActionEvent::Performed, [&](auto&) { assets[2].reset(); });
    count(2, third);
    tap("w");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 1);
    EXPECT_EQ(assets[2], nullptr);
    tap("w");
    EXPECT_EQ(first, 2);
}

TEST_F(Reentrancy, HandlerDestroyingItsAssetOnStartedStopsPerformed) {
    int performed = 0;
    // Started comes before Performed within one press, so the asset is gone when its Performed
    // would be due; asset 1 must still get its own.
    forward(0).subscribe(ActionEvent::Started, [&](auto&) { assets[0].reset(); });
    count(0, performed);
    int laterAsset = 0;
    count(1, laterAsset);
    tap("w");
    EXPECT_EQ(performed, 0);
    EXPECT_EQ(laterAsset, 1);
}

TEST_F(Reentrancy, HandlerDisablesOtherAssetOrItsOwnAction) {
    int second = 0, ownPerformed = 0;
    forward(0).subscribe(ActionEvent::Performed, [&](auto&) { assets[1]->disable(); });
    count(1, second);
    // Disables the single action, not the asset, so Jump_Back of the same asset has to stay
    // enabled.
    forward(2).subscribe(ActionEvent::Started,
                         [](const CallbackContext& c) { c.action->disable(); });
    count(2, ownPerformed);
    tap("w");
    EXPECT_EQ(second, 0);
    EXPECT_EQ(ownPerformed, 0) << "a disabled action raises nothing, even mid-press";
    EXPECT_TRUE(assets[2]->findAction("Jump_Back")->enabled());
}

TEST_F(Reentrancy, SubscriptionChangesDuringDispatchApplyFromTheNextEvent) {
    std::vector<std::string> calls;
    int laterId = 0;
    engine::InputAction& f = forward(0);
    f.subscribe(ActionEvent::Performed, [&](auto&) {
        calls.push_back("first");
        // laterId is read when the handler runs, by which time the subscribe call below has filled
        // it in. Removal takes effect at once: "removed" stays silent even in this first event.
        f.unsubscribe(ActionEvent::Performed, laterId);
        // An added handler waits for the next event. The second tap adds another copy, yet "added"
        // appears once there, since only the copy from the first tap is due.
        f.subscribe(ActionEvent::Performed, [&](auto&) { calls.push_back("added"); });
    });
    laterId = f.subscribe(ActionEvent::Performed, [&](auto&) { calls.push_back("removed"); });
    int selfId = 0;
    selfId = f.subscribe(ActionEvent::Performed, [&](auto&) {
        calls.push_back("once");
        f.unsubscribe(ActionEvent::Performed, selfId);
    });
    tap("w");
    EXPECT_EQ(calls, (Names{"first", "once"}));
    calls.clear();
    tap("w");
    EXPECT_EQ(calls, (Names{"first", "added"}));
}

TEST_F(Reentrancy, AssetCreatedInHandlerHearsOnlyLaterEvents) {
    std::unique_ptr<engine::InputActionAsset> created;
    int createdCalls = 0;
    forward(0).subscribe(ActionEvent::Performed, [&](auto&) {
        // Without this the second tap would replace the asset, and its counting handler, in the
        // middle of the event.
        if (created) return;
        created = loadFrog();
        created->enable();
        created->findAction("Jump_Forward")->subscribe(ActionEvent::Performed, [&](auto&) {
            ++createdCalls;
        });
    });
    tap("w");
    EXPECT_EQ(createdCalls, 0);
    tap("w");
    EXPECT_EQ(createdCalls, 1);
}

TEST_F(Reentrancy, RawListenersMayRemoveThemselvesAndOthers) {
    Names calls;
    int second = 0, self = 0;
    input().addRawListener([&](auto&) {
        calls.push_back("a");
        input().removeRawListener(second);
    });
    second = input().addRawListener([&](auto&) { calls.push_back("b"); });
    self = input().addRawListener([&](auto&) {
        calls.push_back("c");
        input().removeRawListener(self);
    });
    // One update delivers both transitions. The press reaches a, which removes b before its turn,
    // then c, which removes itself; the release finds only a.
    input().keyDown("w");
    input().keyUp("w");
    input().update();
    EXPECT_EQ(calls, (Names{"a", "c", "a"}));
}

TEST_F(Reentrancy, ResetInsideHandlerDropsTheRestOfTheFrame) {
    int calls = 0;
    forward(0).subscribe(ActionEvent::Performed, [&](auto&) {
        ++calls;
        input().reset();
    });
    // Shares the counter with the handler above, so a total of 1 shows that asset 1 heard nothing
    // after the reset, not even the same press.
    count(1, calls);
    input().keyDown("w");
    input().keyUp("w");
    input().keyDown("upArrow");
    input().update();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(input().keyHeld("upArrow"));
}

TEST_F(Reentrancy, InputFedFromAHandlerWaitsForTheNextUpdate) {
    int back = 0;
    assets[0]->findAction("Jump_Back")->subscribe(ActionEvent::Performed, [&](auto&) { ++back; });
    // keyDown only queues, so s is not applied by the update that is dispatching w; the next
    // update raises Jump_Back.
    forward(0).subscribe(ActionEvent::Performed, [this](auto&) { input().keyDown("s"); });
    input().keyDown("w");
    input().update();
    EXPECT_EQ(back, 0);
    input().update();
    EXPECT_EQ(back, 1);
}

}  // namespace
}  // namespace lilyhop_test
