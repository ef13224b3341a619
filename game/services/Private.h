#pragma once
// Private: a privacy button; opens the privacy page at once (outside_links.h).
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class Private : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Private";
    static void describe(engine::TypeBuilder<Private>& t) {
        t.method("openPrivacyLink", &Private::openPrivacyLink);
    }
    void openPrivacyLink();
};

}  // namespace lilyhop
