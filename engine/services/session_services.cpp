#include "engine/services/session_services.h"

#include "engine/core/session.h"

namespace engine {

SessionServices& Session::services() {
    return part<SessionServices>();
}

}  // namespace engine
