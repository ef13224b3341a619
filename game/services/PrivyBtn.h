#pragma once
// PrivyBtn: the other privacy button; opens the privacy page at once.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class PrivyBtn : public engine::Component {
  public:
    static constexpr const char* kTypeName = "PrivyBtn";
    static void describe(engine::TypeBuilder<PrivyBtn>& t) { t.method("Prssd", &PrivyBtn::Prssd); }
    void Prssd();
};

}  // namespace lilyhop
