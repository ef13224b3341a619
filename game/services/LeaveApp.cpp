/*
 * Turns the button's press into a quit request on the session.
 */
#include "game/services/LeaveApp.h"

#include "engine/core/session.h"
#include "engine/runtime/app_control.h"

namespace lilyhop {

void LeaveApp::leave() {
    engine::requestQuit(session());
}

}  // namespace lilyhop
