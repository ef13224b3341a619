/*
 * Maintains the global draw list. Each listed drawable remembers its own slot, so joining and
 * leaving take constant time without a search.
 */
#include "engine/components/drawable.h"

#include <cmath>

#include "engine/core/scene_object.h"

namespace engine {
namespace {

std::vector<Drawable*> g_drawList;
std::uint64_t g_created = 0;

}  // namespace

Drawable::Drawable() : creationIndex_(g_created++) {}

Drawable::~Drawable() {
    // Covers destruction while still listed, which would otherwise leave a dangling pointer in the
    // list.
    leaveDrawList();
}

DrawTransform Drawable::drawTransform() const {
    const SceneObject& o = object();
    const Vec3 pos = o.position(), euler = o.euler(), scale = o.lossyScale();
    // A turn of 60 degrees about y gives squashX 0.5; beyond 90 degrees the cosine is negative and
    // mirrors the picture.
    return {pos.xy(),
            euler.z,
            {scale.x, scale.y},
            std::cos(euler.y * kDegToRad),
            std::cos(euler.x * kDegToRad)};
}

const std::vector<Drawable*>& Drawable::drawList() {
    return g_drawList;
}

void Drawable::onEnable() {
    if (listIndex_ != kNotListed) return;
    listIndex_ = g_drawList.size();
    g_drawList.push_back(this);
}

void Drawable::onDisable() {
    leaveDrawList();
}

void Drawable::leaveDrawList() {
    if (listIndex_ == kNotListed) return;
    // Swap with the last entry: the renderer sorts the list anyway.
    Drawable* last = g_drawList.back();
    g_drawList[listIndex_] = last;
    // If this is the last entry, this writes its own index back, so kNotListed has to be set
    // afterwards.
    last->listIndex_ = listIndex_;
    g_drawList.pop_back();
    listIndex_ = kNotListed;
}

}  // namespace engine
