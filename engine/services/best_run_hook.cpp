/*
 * Stores one callback per session and runs it directly inside the notifying call.
 */
#include "engine/services/best_run_hook.h"

#include "engine/core/session.h"
#include "engine/services/session_services.h"

namespace engine {

void setBestRunHook(Session& session, BestRunHook h) {
    session.services().bestRunHook = std::move(h);
}

void notifyBestRun(Session& session, const std::string& mode, const std::string& replay) {
    BestRunHook& hook = session.services().bestRunHook;
    // Calling an empty std::function would throw.
    if (hook) hook(mode, replay);
}

}  // namespace engine
