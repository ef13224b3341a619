/*
 * Turns the system's lifecycle changes into app events, preference flushes and a heap trim.
 */
#include "engine/runtime/app_lifecycle.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/log.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/app_events.h"

namespace engine {

void appEnterBackground() {
    raiseAppEvent(AppEvent::FocusLost);
    // Flushing comes after the event so that preferences changed by listeners while handling it
    // are written too.
    flushActivePreferences();
}

void appEnterForeground() {
    raiseAppEvent(AppEvent::FocusGained);
}

void appLowMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    logEngine("low memory: unused heap returned to the system");
}

void appTerminating() {
    flushActivePreferences();
}

}  // namespace engine
