#pragma once
// LadyFrogManager: the lady frogs of a stage. At start it takes every active
// object tagged "LadyFrog" and hides them all; from then on it shows one of
// them, drawn at random, for 8 s, then none for 6 s, and so on for the life
// of the scene whatever the state of play. The same lady frog may come up
// twice in a row. The retro frog eats objects tagged "LadyFrog"; eating one
// does not change the cycle.
//
// Scene set-up: the lady frogs are active in the scene (inactive ones are not
// found). With none, nothing is shown and no cycle runs. A lady frog that is
// gone by the time it is drawn is skipped for that turn; the cycle goes on.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class LadyFrogManager : public engine::Component {
  public:
    static constexpr const char* kTypeName = "LadyFrogManager";
    static void describe(engine::TypeBuilder<LadyFrogManager>& t) {
        t.method("ChooseFrog", &LadyFrogManager::ChooseFrog);
        t.method("TurnOffFrog", &LadyFrogManager::TurnOffFrog);
    }

    static constexpr const char* kLadyFrogTag = "LadyFrog";
    static constexpr float kHiddenTime = 6;  // seconds with no lady frog shown
    static constexpr float kShownTime = 8;   // seconds one lady frog is shown

    // Working state (not editor fields).
    std::vector<engine::ObjectRef> ladyFrogs;  // the lady frogs found at start
    int randFrogSlec = 0;                      // index of the lady frog drawn last

    void start() override;

    // Shows a lady frog drawn at random; TurnOffFrog follows after 8 s.
    void ChooseFrog();
    // Hides the lady frog on show; ChooseFrog follows after 6 s.
    void TurnOffFrog();

  private:
    void setShown(int index, bool shown);
};

}  // namespace lilyhop
