/*
 * Keeps listeners in registration order and passes each gesture to them before raise() returns.
 */
#include "engine/input/gesture_hub.h"

#include <algorithm>

namespace engine {

int GestureHub::addListener(GestureListener listener) {
    listeners_.emplace_back(nextId_, std::make_shared<GestureListener>(std::move(listener)));
    return nextId_++;
}

void GestureHub::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void GestureHub::raise(Gesture gesture) {
    // The copy shares ownership of the handlers, so a listener that removes itself stays alive
    // until it returns, and additions cannot invalidate this loop.
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) {
        const bool present =
            std::any_of(listeners_.begin(), listeners_.end(),
                        [id = id](const auto& entry) { return entry.first == id; });
        if (present) (*listener)(gesture);
    }
}

}  // namespace engine
