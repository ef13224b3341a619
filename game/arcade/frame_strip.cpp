/*
 * Each call shows one frame and queues the next operation by name, so a strip runs only while its
 * component offers operations under those names.
 */
#include "game/arcade/frame_strip.h"

#include "engine/components/image_widget.h"
#include "engine/core/scene_object.h"

namespace lilyhop {

std::string numbered(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

void showImageStripFrame(engine::Component& self, const engine::SpriteRef& sprite, int index,
                         int count, float interval, const char* endOperation) {
    auto* image = self.object().getComponent<engine::ImageWidget>();
    if (!image) return;
    if (index == 0) image->setEnabled(true);
    image->sprite = sprite;
    // With count 9, index 7 queues "sprte8" and index 8 queues endOperation.
    const bool last = index + 1 == count;
    self.invoke(last ? std::string(endOperation) : numbered("sprte", index + 1), interval);
}

}  // namespace lilyhop
