#pragma once
// A text widget, or a world-space text: the same component. `fontSize` is the
// height of one line in local units (x the object's world scale); the text is
// anchored on the object's position by its alignment.
#include <string>

#include "engine/components/drawable.h"
#include "engine/core/component_type.h"

namespace engine {

class Text : public Drawable {
  public:
    static constexpr const char* kTypeName = "Text";
    static void describe(TypeBuilder<Text>& t) {
        t.field("text", &Text::text);
        t.field("fontSize", &Text::fontSize);
        t.field("color", &Text::color_);
        t.field("align", &Text::align);
        t.field("valign", &Text::valign);
        t.field("sortingOrder", &Text::sortingOrder);
    }
    std::string text;
    float fontSize = 0.5f;
    std::string align = "center";   // "left", "center", "right"
    std::string valign = "middle";  // "top", "middle", "bottom"

    void draw(const DrawContext& context) const override;
};

}  // namespace engine
