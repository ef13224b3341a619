#pragma once
// Plays a shipped scene through the real executable, headless, and reads back
// its trace and dump.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/run_lilyhop.h"
#include "tests/support/temp_folder.h"

namespace stage_run {

using StageRun = test_support::LilyhopRun;

// Runs the executable with the command line `args` and `--dump dumpFile`,
// and collects what it printed, its exit code and the dump (if it wrote one).
inline StageRun runExecutable(const std::string& args, const std::filesystem::path& dumpFile) {
    return test_support::runLilyhop(args, dumpFile);
}

// Runs the executable headless (`--headless --trace`) with further
// command-line `options` ("--seed 3 --scene Arcade_Stage1", "--prefs FILE")
// and the script, and collects its trace, exit code and dump; `tag` names
// the run's script and dump files in the test's own folder.
inline StageRun runHeadless(const std::string& options, double seconds, const std::string& script,
                            const std::string& tag) {
    const std::filesystem::path& dir = test_support::testFolder();
    auto scriptFile = dir / (tag + "_script.txt"), dumpFile = dir / (tag + "_dump.json");
    std::ofstream(scriptFile) << script;
    return runExecutable("--headless --trace " + options + " --seconds " + std::to_string(seconds) +
                             " --script " + scriptFile.string(),
                         dumpFile);
}

// Runs `scene` with the script and extra options (default: seed 3).
inline StageRun play(const std::string& scene, double seconds, const std::string& script,
                     const std::string& tag, const std::string& extra = "--seed 3") {
    return runHeadless(extra + " --scene " + scene, seconds, script, tag);
}

inline int count(const std::string& haystack, const std::string& needle) {
    int n = 0;
    for (auto at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + 1))
        ++n;
    return n;
}

inline const nlohmann::json* object(const nlohmann::json& dump, const std::string& path) {
    return test_support::dumpedObject(dump, path);
}

}  // namespace stage_run
