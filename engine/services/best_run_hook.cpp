#include "engine/services/best_run_hook.h"

namespace engine {
namespace {
BestRunHook& hook() {
    static BestRunHook h;
    return h;
}
}  // namespace

void setBestRunHook(BestRunHook h) {
    hook() = std::move(h);
}

void notifyBestRun(const std::string& mode, const std::string& replay) {
    if (hook()) hook()(mode, replay);
}

}  // namespace engine
