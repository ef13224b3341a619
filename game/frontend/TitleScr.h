#pragma once
// TitleScr: the title scene runs at 600 frames per second, like the splash
// and the arcade stages; it sets that target at start.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class TitleScr : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TitleScr";
    static void describe(engine::TypeBuilder<TitleScr>&) {}
    static constexpr int kFrameRate = 600;
    void start() override;
};

}  // namespace lilyhop
