#pragma once
// Runs of the real executable for the replay tests: a headless session that
// records itself, the replay of a file, and an assets folder made of the
// shipped assets plus the replay fixtures (and, when given, its own mode table).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/prefs/prefs_test_support.h"

namespace replay_test {

namespace fs = std::filesystem;

struct RunResult {
    int code = -1;
    std::string out;
    nlohmann::json dump;
};

inline RunResult runLilyhop(const std::string& args, const fs::path& dump) {
    std::error_code ec;
    fs::remove(dump, ec);
    const std::string cmd = std::string(LILYHOP_BINARY) + " " + args + " --dump " + dump.string() + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    while (p && std::fgets(buf, sizeof buf, p)) r.out += buf;
    const int status = p ? pclose(p) : -1;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dump);
    if (in) r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
}

// The shipped assets with the fixture scenes of tests/fixtures/game/replay
// added, and settings/replays.json replaced by `modeTable` when it is given.
class FixtureAssets {
  public:
    explicit FixtureAssets(const std::string& modeTable = "") {
        const fs::path shipped = LILYHOP_ASSET_DIR;
        for (const char* part : {"sprites", "sounds", "music", "fonts", "templates", "input"})
            fs::create_directory_symlink(shipped / part, dir_ / part);
        fs::create_directory(dir_ / "scenes");
        for (const fs::path& from : {shipped / "scenes", fs::path(LILYHOP_TEST_FIXTURES "/game/replay/scenes")})
            for (const auto& e : fs::directory_iterator(from))
                fs::create_symlink(e.path(), dir_ / "scenes" / e.path().filename());
        fs::create_directory(dir_ / "settings");
        fs::copy_file(shipped / "settings" / "services.json", dir_ / "settings" / "services.json");
        prefs_test::writeText(dir_ / "settings" / "replays.json",
                              modeTable.empty() ? prefs_test::readText(shipped / "settings" / "replays.json")
                                                : modeTable);
    }
    const fs::path& root() const { return dir_.path(); }

  private:
    prefs_test::TempFolder dir_;
};

}  // namespace replay_test
