/*
 * Keeps a session's event listeners in the order they were added and sends events to them. A
 * raised event first meets the gate, if one is set, and goes no further when that returns false;
 * deliverAppEvent goes straight to the listeners.
 */
#include "engine/runtime/app_events.h"

#include <utility>
#include <vector>

#include "engine/core/session.h"
#include "engine/runtime/app_state.h"

namespace engine {

int addAppEventListener(Session& session, std::function<void(AppEvent)> listener) {
    AppState& app = session.app();
    app.listeners.push_back({app.nextListener, std::move(listener)});
    return app.nextListener++;
}

void removeAppEventListener(Session& session, int id) {
    auto& listeners = session.app().listeners;
    for (auto it = listeners.begin(); it != listeners.end(); ++it) {
        if (it->id == id) {
            listeners.erase(it);
            return;
        }
    }
}

void setAppEventGate(Session& session, std::function<bool(AppEvent)> g) {
    session.app().gate = std::move(g);
}

void raiseAppEvent(Session& session, AppEvent event) {
    const auto& gate = session.app().gate;
    if (gate && !gate(event)) return;
    deliverAppEvent(session, event);
}

void deliverAppEvent(Session& session, AppEvent event) {
    // Ids, not iterators: a listener may add or remove listeners.
    const auto& listeners = session.app().listeners;
    std::vector<int> ids;
    for (const AppState::Listener& l : listeners) ids.push_back(l.id);
    // The list is searched afresh for each id, so a listener removed earlier in this round is
    // skipped, and one added during it waits for a later event.
    for (int id : ids) {
        for (const AppState::Listener& l : listeners) {
            if (l.id != id) continue;
            auto fn = l.fn;  // a copy: the listener may remove itself
            fn(event);
            break;
        }
    }
}

}  // namespace engine
