#pragma once
// NameKey: one key of the on-screen keyboard of BoardNameEntry. Its Button's
// press (Press) types `character` into the BoardNameEntry above it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class NameKey : public engine::Component {
  public:
    static constexpr const char* kTypeName = "NameKey";
    static void describe(engine::TypeBuilder<NameKey>& t) {
        t.field("character", &NameKey::character);
        t.method("Press", &NameKey::Press);
    }

    std::string character;  // Editor: what the key types (one character)

    void Press();
};

}  // namespace lilyhop
