/*
 * Keeps the session's AppState as one of its parts, fetched by type.
 */
#include "engine/runtime/app_state.h"

#include "engine/core/session.h"

namespace engine {

AppState& Session::app() {
    return part<AppState>();
}

}  // namespace engine
