#pragma once
// Surv_ClrTxt: the random line of a survival stage-clear banner.
#include "game/survival/random_line.h"

namespace lilyhop {

class Surv_ClrTxt : public RandomLine {
  public:
    static constexpr const char* kTypeName = "Surv_ClrTxt";
    static void describe(engine::TypeBuilder<Surv_ClrTxt>& t) { describeLine(t); }
};

}  // namespace lilyhop
