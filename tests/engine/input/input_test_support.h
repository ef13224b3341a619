#pragma once
// Shared helpers for the input tests: a fixture that starts every test from a
// clean input system, and a recorder of every action event an asset raises.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_action_asset.h"
#include "engine/input/input_action_library.h"
#include "engine/input/input_system.h"

namespace lilyhop_test {

struct FiredEvent {
    std::string action;
    engine::ActionEvent event;
    std::string controlPath;
};

// Subscribes to all three events of every action of an asset.
class ActionRecorder {
  public:
    explicit ActionRecorder(engine::InputActionAsset& asset) {
        for (engine::InputAction* action : asset.actions()) {
            for (auto event : {engine::ActionEvent::Started, engine::ActionEvent::Performed,
                               engine::ActionEvent::Canceled}) {
                action->subscribe(event, [this](const engine::CallbackContext& c) {
                    fired.push_back({c.action->name(), c.event, c.controlPath});
                });
            }
        }
    }

    // Names of the actions that raised `event`, in order.
    std::vector<std::string> names(engine::ActionEvent event) const {
        std::vector<std::string> result;
        for (const auto& f : fired) {
            if (f.event == event) result.push_back(f.action);
        }
        return result;
    }
    std::vector<std::string> performed() const { return names(engine::ActionEvent::Performed); }
    std::vector<std::string> canceled() const { return names(engine::ActionEvent::Canceled); }

    std::vector<FiredEvent> fired;
};

class InputTest : public ::testing::Test {
  protected:
    // The frog map of the fixture folder, parsed once for the whole program.
    std::unique_ptr<engine::InputActionAsset> loadFrog() {
        static const bool loaded = [] {
            engine::loadInputActionsFolder(LILYHOP_TEST_FIXTURES "/engine/input");
            return true;
        }();
        (void)loaded;
        return engine::InputActionAsset::fromSource(system_,
                                                    *engine::findInputActions("frog_controls"));
    }
    engine::InputSystem& input() { return system_; }
    void tap(std::string_view key) {
        input().keyDown(key);
        input().update();
        input().keyUp(key);
        input().update();
    }

    engine::InputSystem system_;  // each test's own
};

using Names = std::vector<std::string>;

}  // namespace lilyhop_test
