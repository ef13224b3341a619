#pragma once
// MySteamManager: the scene-side storefront hook; its creation step does nothing.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class MySteamManager : public engine::Component {
  public:
    static constexpr const char* kTypeName = "MySteamManager";
    void onCreate() override {}
};

}  // namespace lilyhop
