/*
 * Provides a session's service state as a session part, clearing the client pointers before the
 * built-in board is destroyed.
 */
#include "engine/services/session_services.h"

#include "engine/core/session.h"
#include "engine/services/local_board.h"

namespace engine {

SessionServices::SessionServices() = default;

SessionServices::~SessionServices() {
    client = platform = nullptr;
    builtInBoard.reset();
}

SessionServices& Session::services() {
    return part<SessionServices>();
}

}  // namespace engine
