#pragma once
// Runs of the real executable for the replay tests: a headless session that
// records itself, the replay of a file, and an assets folder made of the
// shipped assets plus the replay fixtures (and, when given, its own mode table).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/game/scenes/stage_run.h"
#include "tests/support/linked_assets.h"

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
    explicit FixtureAssets(const std::string& modeTable = "")
        : dir_({"sprites", "sounds", "music", "fonts", "templates", "input"},
               LILYHOP_TEST_FIXTURES "/game/replay/scenes") {
        const fs::path shipped = LILYHOP_ASSET_DIR;
        fs::create_directory(root() / "settings");
        fs::copy_file(shipped / "settings" / "services.json",
                      root() / "settings" / "services.json");
        prefs_test::writeText(root() / "settings" / "replays.json",
                              modeTable.empty()
                                  ? prefs_test::readText(shipped / "settings" / "replays.json")
                                  : modeTable);
    }
    const fs::path& root() const { return dir_.root(); }

  private:
    test_support::LinkedAssets dir_;
};

}  // namespace replay_test
