#pragma once
// Plays the real executable headless (`--headless --trace --seed 3`) fed by a
// script, and keeps what it printed, its exit code and its dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace scene_test {

struct HeadlessPlay {
    int code = -1;
    std::string out;
    nlohmann::json dump;
};

// `options` are further command-line options ("--scene Arcade_Stage1",
// "--prefs FILE"); `tag` names the run's script and dump files.
inline HeadlessPlay playHeadless(const std::string& options, double seconds, const std::string& script,
                                 const std::string& tag) {
    auto dir = std::filesystem::path(testing::TempDir());
    auto scriptFile = dir / (tag + "_script.txt"), dumpFile = dir / (tag + "_dump.json");
    std::ofstream(scriptFile) << script;
    std::string cmd = std::string(LILYHOP_BINARY) + " --headless --trace --seed 3 " + options +
                      " --seconds " + std::to_string(seconds) + " --script " + scriptFile.string() +
                      " --dump " + dumpFile.string() + " 2>&1";
    HeadlessPlay r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    while (p && std::fgets(buf, sizeof buf, p)) r.out += buf;
    int status = p ? pclose(p) : -1;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dumpFile);
    if (in) r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
}

}  // namespace scene_test
