#pragma once
// Plays the real executable headless (`--headless --trace --seed 3`) fed by a
// script, and keeps what it printed, its exit code and its dump: the two
// call shapes the scene runs use, both on stage_run::runHeadless.
#include <string>

#include "stage_run.h"

namespace scene_test {

using HeadlessPlay = stage_run::StageRun;

// `options` are further command-line options ("--scene Arcade_Stage1",
// "--prefs FILE"); `tag` names the run's script and dump files.
inline HeadlessPlay playHeadless(const std::string& options, double seconds,
                                 const std::string& script, const std::string& tag) {
    return stage_run::runHeadless("--seed 3 " + options, seconds, script, tag);
}

}  // namespace scene_test

namespace scene_runs {

using HeadlessRun = stage_run::StageRun;

// `options` are added to "--headless --trace --seed 3 --scene SCENE --seconds S".
inline HeadlessRun playHeadless(const std::string& scene, double seconds, const std::string& script,
                                const std::string& tag, const std::string& options = "") {
    return stage_run::runHeadless("--seed 3 --scene " + scene + " " + options, seconds, script,
                                  tag);
}

// The dumped object at `path`, or nullptr.
inline const nlohmann::json* dumpedObject(const nlohmann::json& dump, const std::string& path) {
    return stage_run::object(dump, path);
}

}  // namespace scene_runs
