/*
 * Keeps one process-wide listener list and calls it in order of adding. raiseAppEvent() drops the
 * event if the gate answers false; deliverAppEvent() goes straight to the listeners.
 */
#include "engine/runtime/app_events.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Listener {
    int id;
    std::function<void(AppEvent)> fn;
};
std::vector<Listener> g_listeners;
int g_nextId = 1;

}  // namespace

int addAppEventListener(std::function<void(AppEvent)> listener) {
    g_listeners.push_back({g_nextId, std::move(listener)});
    return g_nextId++;
}

void removeAppEventListener(int id) {
    for (auto it = g_listeners.begin(); it != g_listeners.end(); ++it) {
        if (it->id == id) {
            g_listeners.erase(it);
            return;
        }
    }
}

std::function<bool(AppEvent)>& gate() {
    static std::function<bool(AppEvent)> g;
    return g;
}

void setAppEventGate(std::function<bool(AppEvent)> g) {
    gate() = std::move(g);
}

void raiseAppEvent(AppEvent event) {
    if (gate() && !gate()(event)) return;
    deliverAppEvent(event);
}

void deliverAppEvent(AppEvent event) {
    // Ids, not iterators: a listener may add or remove listeners.
    std::vector<int> ids;
    for (const Listener& l : g_listeners) ids.push_back(l.id);
    // Each id is looked up afresh: if listener 1 removes 2, the search for 2 finds nothing and 3
    // is called next. A listener added meanwhile waits for the next event.
    for (int id : ids) {
        for (const Listener& l : g_listeners) {
            if (l.id != id) continue;
            auto fn = l.fn;  // a copy: the listener may remove itself
            fn(event);
            // The call may have changed g_listeners, so this loop must not advance its iterator
            // afterwards.
            break;
        }
    }
}

}  // namespace engine
