#pragma once
// Plays a shipped scene through the real executable, headless, and reads back
// its trace and dump.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace stage_run {

struct StageRun {
    int code = -1;
    std::string out;
    nlohmann::json dump;
};

// Runs the executable with the command line `args` and `--dump dumpFile`,
// and collects what it printed, its exit code and the dump (if it wrote one).
inline StageRun runExecutable(const std::string& args, const std::filesystem::path& dumpFile) {
    std::error_code ec;
    std::filesystem::remove(dumpFile, ec);  // a dump left by an earlier run is not this run's
    std::string cmd =
        std::string(LILYHOP_BINARY) + " " + args + " --dump " + dumpFile.string() + " 2>&1";
    StageRun r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    while (p && std::fgets(buf, sizeof buf, p)) r.out += buf;
    int status = p ? pclose(p) : -1;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dumpFile);
    if (in) r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
}

// Runs the executable headless (`--headless --trace`) with further
// command-line `options` ("--seed 3 --scene Arcade_Stage1", "--prefs FILE")
// and the script, and collects its trace, exit code and dump; `tag` names
// the run's script and dump files.
inline StageRun runHeadless(const std::string& options, double seconds, const std::string& script,
                            const std::string& tag) {
    // Files of this process only: ctest runs many test processes at once in
    // the same temporary folder, and two of them may use the same tag.
    auto dir = std::filesystem::path(testing::TempDir());
    const std::string unique = tag + "_" + std::to_string(getpid());
    auto scriptFile = dir / (unique + "_script.txt"), dumpFile = dir / (unique + "_dump.json");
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
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

}  // namespace stage_run
