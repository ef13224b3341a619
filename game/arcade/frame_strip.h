#pragma once
// Frame-by-frame animations made of delayed calls, one operation per frame
// ("sprte0", "sprte1", ...), as the death and arrival animations run them.
#include <string>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"

namespace lilyhop {

// "prefix" followed by the index: the names of numbered fields and operations.
std::string numbered(const char* prefix, int index);

// Shows frame `index` of `count` on the object's image widget (the first frame
// also shows the widget) and schedules the next frame operation, or
// `endOperation` after the last frame, `interval` seconds later. Without an
// image widget the step ends and the strip stops.
void showImageStripFrame(engine::Component& self, const engine::SpriteRef& sprite, int index,
                         int count, float interval, const char* endOperation);

}  // namespace lilyhop
