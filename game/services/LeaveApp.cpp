/*
 * Passes the quit button's press on to the engine.
 */
#include "game/services/LeaveApp.h"

#include "engine/runtime/app_control.h"

namespace lilyhop {

void LeaveApp::leave() {
    engine::requestQuit();
}

}  // namespace lilyhop
