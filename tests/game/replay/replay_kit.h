#pragma once
// Runs of the real executable for the replay tests: a headless session that
// records itself, the replay of a file, and an assets folder made of the
// shipped assets plus the replay fixtures (and, when given, its own mode table).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/game/scenes/stage_run.h"

namespace replay_test {

namespace fs = std::filesystem;

using RunResult = stage_run::StageRun;

// Runs the executable with `args` and --dump `dump`.
inline RunResult runLilyhop(const std::string& args, const fs::path& dump) {
    return stage_run::runExecutable(args, dump);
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
        for (const fs::path& from :
             {shipped / "scenes", fs::path(LILYHOP_TEST_FIXTURES "/game/replay/scenes")})
            for (const auto& e : fs::directory_iterator(from))
                fs::create_symlink(e.path(), dir_ / "scenes" / e.path().filename());
        fs::create_directory(dir_ / "settings");
        fs::copy_file(shipped / "settings" / "services.json", dir_ / "settings" / "services.json");
        prefs_test::writeText(dir_ / "settings" / "replays.json",
                              modeTable.empty()
                                  ? prefs_test::readText(shipped / "settings" / "replays.json")
                                  : modeTable);
    }
    const fs::path& root() const { return dir_.path(); }

  private:
    prefs_test::TempFolder dir_;
};

}  // namespace replay_test
