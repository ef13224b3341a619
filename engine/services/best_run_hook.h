#pragma once
// Who hears of a new best run: the replay recorder calls notifyBestRun with
// its session, the mode and the replay file's text each time it keeps one;
// the desktop's services set the session's hook to queue the run for the
// online board. Game thread.
#include <functional>
#include <string>

namespace engine {

class Session;

using BestRunHook = std::function<void(const std::string& mode, const std::string& replay)>;

// Sets the hook of `session` (an empty one: nobody hears).
void setBestRunHook(Session& session, BestRunHook hook);
void notifyBestRun(Session& session, const std::string& mode, const std::string& replay);

}  // namespace engine
