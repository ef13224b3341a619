#pragma once
// SteamManager: the desktop storefront check. The game ships without a
// storefront client, so it always reports not initialised; nothing in the
// game reads it.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class SteamManager : public engine::Component {
  public:
    static constexpr const char* kTypeName = "SteamManager";
    bool Initialized() const { return false; }
};

}  // namespace lilyhop
