// A scene load is one of the points where stored preferences reach the disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/data/asset_library.h"
#include "engine/prefs/preferences.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(SceneLoadFlush, PendingPreferenceWritesAreOnDiskOnceTheNextSceneLoads) {
    const std::filesystem::path root = test_support::testFolder();
    const std::filesystem::path file = root / "prefs.json";
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "Plain.json") << R"({"objects": [{"name": "A"}]})";
    {
        engine::Preferences prefs(file, engine::WriteMode::Background);
        engine::AssetLibrary library(root, {});
        engine::World world;
        world.session().setPreferences(&prefs);
        library.attach(world);
        world.session().preferences().setInt("TopScore", 77);
        world.loadSceneNow("Plain");
        // Read without waiting for anything more.
        EXPECT_EQ(engine::Preferences(file).getInt("TopScore"), 77);
    }
}

}  // namespace
