/*
 * Keeps a process-wide list of listeners under increasing ids and calls them directly from
 * raiseGesture.
 */
#include "engine/input/gesture_hub.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::pair<int, std::shared_ptr<GestureListener>>>& listeners() {
    static auto* list = new std::vector<std::pair<int, std::shared_ptr<GestureListener>>>();
    return *list;
}
int g_nextId = 1;

}  // namespace

int addGestureListener(GestureListener listener) {
    listeners().emplace_back(g_nextId, std::make_shared<GestureListener>(std::move(listener)));
    return g_nextId++;
}

void removeGestureListener(int id) {
    std::erase_if(listeners(), [id](const auto& entry) { return entry.first == id; });
}

void raiseGesture(Gesture gesture) {
    // Iterates over a copy because a listener may add or remove entries while it runs. The
    // shared_ptr keeps a listener alive even when it removes itself.
    const auto snapshot = listeners();
    for (const auto& [id, listener] : snapshot) {
        // Checked again before each call, so a listener removed by an earlier one is skipped.
        const bool present =
            std::any_of(listeners().begin(), listeners().end(),
                        [id = id](const auto& entry) { return entry.first == id; });
        if (present) (*listener)(gesture);
    }
}

}  // namespace engine
