#pragma once
// A text that shows one line drawn at random from its list when it starts:
// the shared body of Surv_GmeOvtTxt (game-over panel) and Surv_ClrTxt
// (stage-clear banner). An empty list leaves the text as it is.
#include <string>
#include <vector>

#include "engine/components/text.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class RandomLine : public engine::Component {
  public:
    engine::CompRef<engine::Text> txt;
    std::vector<std::string> txtLst;
    void start() override;

  protected:
    template <class T>
    static void describeLine(engine::TypeBuilder<T>& t) {
        t.field("txt", &T::txt);
        t.field("txtLst", &T::txtLst);
    }
};

}  // namespace lilyhop
