#pragma once
// BestRunButton: "Watch best run" for one mode. Its operation WatchBestRun
// (bound to a Button's click) ends the session and plays the mode's best run
// in the window; the scene it was pressed in (the menu) comes back when the
// replay is left with Escape.
// While no best run of the mode is kept, the Button on the same object is
// not interactable and a press only logs that there is none.
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class BestRunButton : public engine::Component {
  public:
    static constexpr const char* kTypeName = "BestRunButton";
    static void describe(engine::TypeBuilder<BestRunButton>& t) {
        t.field("mode", &BestRunButton::mode);
        t.method("WatchBestRun", &BestRunButton::WatchBestRun);
    }

    // Editor: the mode's name in the replay mode table ("arcade", "retro", "survival").
    std::string mode = "arcade";

    void start() override;
    void WatchBestRun();
};

}  // namespace lilyhop
