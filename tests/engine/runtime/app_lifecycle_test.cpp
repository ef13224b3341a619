// The system's lifecycle events: going to the background tells the game
// (FocusLost) and puts pending preference writes on disk at once.
#include "engine/runtime/app_lifecycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/session.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/app_events.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(AppLifecycle, BackgroundTellsTheGameAndWritesPendingPreferences) {
    const fs::path dir = test_support::testFolder() / "app_lifecycle";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.json";
    std::vector<engine::AppEvent> heard;
    engine::Session session;
    engine::addAppEventListener(session, [&](engine::AppEvent e) { heard.push_back(e); });
    {
        engine::Preferences prefs(file, engine::WriteMode::Background);
        session.setPreferences(&prefs);
        prefs.setInt("TopScore", 120);
        engine::appEnterBackground(session);
        // On disk now, not at the writer's next round.
        EXPECT_NE(fileText(file).find("\"TopScore\": 120"), std::string::npos) << fileText(file);
        engine::appEnterForeground(session);
        prefs.setInt("TopScore", 130);
        engine::appTerminating(session);
        EXPECT_NE(fileText(file).find("\"TopScore\": 130"), std::string::npos) << fileText(file);
        engine::appLowMemory();  // gives memory back; the game goes on
        EXPECT_EQ(prefs.getInt("TopScore"), 130);
        session.setPreferences(nullptr);
    }
    EXPECT_EQ(heard, (std::vector<engine::AppEvent>{engine::AppEvent::FocusLost,
                                                    engine::AppEvent::FocusGained}));
}
