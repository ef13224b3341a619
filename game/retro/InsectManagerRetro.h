#pragma once
// InsectManagerRetro: the bonus insects of a retro stage. One insect is placed
// in each of the five home slots, all hidden at start; every 15 s, while at
// most three slots have been reached, one of them is shown in a slot drawn at
// random among the empty ones, and hidden again 7 s later (unless the frog
// ate it first; the retro frog hides what it eats). The clock runs whether or
// not a frog is in play and stops only with the game's time (pause).
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class InsectManagerRetro : public engine::Component {
  public:
    static constexpr const char* kTypeName = "InsectManagerRetro";
    static void describe(engine::TypeBuilder<InsectManagerRetro>& t) {
        t.field("insect0", &InsectManagerRetro::insect0);
        t.field("insect1", &InsectManagerRetro::insect1);
        t.field("insect2", &InsectManagerRetro::insect2);
        t.field("insect3", &InsectManagerRetro::insect3);
        t.field("insect4", &InsectManagerRetro::insect4);
        t.method("ChooseFly", &InsectManagerRetro::ChooseFly);
        t.method("TurnOffCurrentInsect", &InsectManagerRetro::TurnOffCurrentInsect);
    }

    static constexpr float kEvery = 15;       // seconds between draws
    static constexpr float kShownFor = 7;     // seconds an insect stays
    static constexpr int kLastDrawAfter = 3;  // no draw once more slots than this are reached

    engine::ObjectRef insect0, insect1, insect2, insect3, insect4;  // one per home slot
    engine::ObjectRef currectInsect;                                // the insect shown last
    float tmr = 0;                                                  // seconds since the last draw
    int rndFlySlec = 0;                                             // slot drawn
    bool FlySelected = false;  // an insect was chosen in the current draw

    void ChooseFly();             // shows an insect in a random empty slot
    void TurnOffCurrentInsect();  // hides the insect shown last

    void start() override;
    void update(float dt) override;

  private:
    engine::ObjectRef& insect(int slot);
};

}  // namespace lilyhop
