#pragma once
// SurvivalFinale: the notice after the last survival stage. It holds the
// notice on screen for holdTme seconds and then loads nxtScne (the menu); the
// notice's own button can leave sooner.
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class SurvivalFinale : public engine::Component {
  public:
    static constexpr const char* kTypeName = "SurvivalFinale";
    static void describe(engine::TypeBuilder<SurvivalFinale>& t);

    std::string nxtScne = "Steam_MainMenu";
    float holdTme = 6;  // s

    void LdNxtScne();
    void start() override;
};

}  // namespace lilyhop
