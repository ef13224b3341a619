#include "engine/core/world_events.h"

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {
// Handlers that keep posting to each other would never end the pass.
constexpr int kMaxRounds = 64;
}  // namespace

bool WorldEvents::handles(const Component& component) {
    return component.isActiveAndEnabled();
}

void WorldEvents::markSubscribed(Component& component) {
    component.subscribed_ = true;
}

void WorldEvents::deliver() {
    int rounds = 0;
    while (queued_) {
        queued_ = false;
        if (++rounds > kMaxRounds) {
            logEngine("events: handlers still posting after 64 rounds; the rest wait a frame");
            queued_ = true;
            return;
        }
        // A channel made by a handler is reached in the next round.
        for (std::size_t i = 0; i < channels_.size(); ++i) channels_[i].second->deliverQueued();
    }
}

void WorldEvents::drop(const Component& component) {
    for (auto& [type, ch] : channels_) ch->drop(component);
}

}  // namespace engine
