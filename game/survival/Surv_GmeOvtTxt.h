#pragma once
// Surv_GmeOvtTxt: the random line of the survival game-over panel.
#include "game/survival/random_line.h"

namespace lilyhop {

class Surv_GmeOvtTxt : public RandomLine {
  public:
    static constexpr const char* kTypeName = "Surv_GmeOvtTxt";
    static void describe(engine::TypeBuilder<Surv_GmeOvtTxt>& t) { describeLine(t); }
};

}  // namespace lilyhop
