#pragma once
// Who hears of a new best run: the replay recorder calls notifyBestRun with
// the mode and the replay file's text each time it keeps one; the desktop's
// services set the hook to queue the run for the online board. Game thread.
#include <functional>
#include <string>

namespace engine {

using BestRunHook = std::function<void(const std::string& mode, const std::string& replay)>;

// Sets the hook (an empty one: nobody hears).
void setBestRunHook(BestRunHook hook);
void notifyBestRun(const std::string& mode, const std::string& replay);

}  // namespace engine
