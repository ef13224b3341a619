#pragma once
// Plays a scene headless through the real executable with a script and
// returns its exit code, its output (with --trace) and its dump.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <gtest/gtest.h>

namespace scene_runs {

struct HeadlessRun {
    int code = -1;
    std::string out;
    nlohmann::json dump;
};

// `options` are added to "--headless --trace --seed 3 --scene SCENE --seconds S".
inline HeadlessRun playHeadless(const std::string& scene, double seconds, const std::string& script,
                                const std::string& tag, const std::string& options = "") {
    auto dir = std::filesystem::path(testing::TempDir());
    auto scriptFile = dir / (tag + "_script.txt"), dumpFile = dir / (tag + "_dump.json");
    std::ofstream(scriptFile) << script;
    std::string cmd = std::string(LILYHOP_BINARY) + " --headless --trace --seed 3 --scene " + scene + " --seconds " +
                      std::to_string(seconds) + " --script " + scriptFile.string() + " --dump " + dumpFile.string() +
                      " " + options + " 2>&1";
    HeadlessRun r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    while (p && std::fgets(buf, sizeof buf, p)) r.out += buf;
    int status = p ? pclose(p) : -1;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dumpFile);
    if (in) r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
}

// The dumped object at `path`, or nullptr.
inline const nlohmann::json* dumpedObject(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

}  // namespace scene_runs
