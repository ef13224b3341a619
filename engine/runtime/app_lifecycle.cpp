/*
 * Turns foreground and background changes into gated app events, and writes out preferences when
 * the run may end.
 */
#include "engine/runtime/app_lifecycle.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/log.h"
#include "engine/core/session.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/app_events.h"

namespace engine {

void appEnterBackground(Session& session) {
    raiseAppEvent(session, AppEvent::FocusLost);
    // Comes after the event to include what listeners change, and runs even if the gate stops the
    // event.
    session.preferences().flush();
}

void appEnterForeground(Session& session) {
    raiseAppEvent(session, AppEvent::FocusGained);
}

void appLowMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    logEngine("low memory: unused heap returned to the system");
}

void appTerminating(Session& session) {
    session.preferences().flush();
}

}  // namespace engine
