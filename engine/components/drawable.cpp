/*
 * Keeps each drawable on its world's draw list while it is enabled, and reduces an object's
 * transform to what flat drawing needs. onEnable appends the component and remembers its slot;
 * onDisable and the destructor both leave through leaveDrawList, which does nothing the second
 * time.
 */
#include "engine/components/drawable.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

Drawable::~Drawable() {
    leaveDrawList();
}

DrawTransform Drawable::drawTransform() const {
    const SceneObject& o = object();
    const Vec3 pos = o.position(), euler = o.euler(), scale = o.lossyScale();
    return {pos.xy(),
            euler.z,
            {scale.x, scale.y},
            std::cos(euler.y * kDegToRad),
            std::cos(euler.x * kDegToRad)};
}

const std::vector<Drawable*>& Drawable::drawList(const World& world) {
    return world.render().drawables;
}

void Drawable::onEnable() {
    if (listIndex_ != kNotListed) return;
    listedIn_ = &world().render();
    listIndex_ = listedIn_->drawables.size();
    listedIn_->drawables.push_back(this);
}

void Drawable::onDisable() {
    leaveDrawList();
}

void Drawable::leaveDrawList() {
    if (listIndex_ == kNotListed) return;
    // Swap with the last entry: the renderer sorts the list anyway.
    std::vector<Drawable*>& list = listedIn_->drawables;
    // Removing slot 0 of three moves entry 2 into slot 0. When this is itself the last entry, the
    // swap changes nothing, so listIndex_ is reset only afterwards.
    Drawable* last = list.back();
    list[listIndex_] = last;
    last->listIndex_ = listIndex_;
    list.pop_back();
    listIndex_ = kNotListed;
    listedIn_ = nullptr;
}

}  // namespace engine
