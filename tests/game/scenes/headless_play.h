#pragma once
// Plays the real executable headless (`--headless --trace --seed 3`) fed by a
// script, and keeps what it printed, its exit code and its dump.
#include <string>

#include "stage_run.h"

namespace scene_test {

using HeadlessPlay = stage_run::StageRun;

// `options` are further command-line options ("--scene Arcade_Stage1",
// "--prefs FILE"); `tag` names the run's script and dump files.
inline HeadlessPlay playHeadless(const std::string& options, double seconds, const std::string& script,
                                 const std::string& tag) {
    return stage_run::runHeadless("--seed 3 " + options, seconds, script, tag);
}

}  // namespace scene_test
