// The lilyhop executable: parses the command line, registers the game's
// components and runs the game in a window, headless, or as an asset check.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/gfx/png_writer.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/game_assets.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_modes.h"
#include "engine/runtime/replay_session.h"
#include "engine/runtime/replay_window.h"
#include "engine/runtime/run_options.h"
#include "engine/runtime/screenshot.h"
#include "engine/runtime/window_runner.h"
#include "engine/services/leaderboard_settings.h"
#include "game/audio/sound_levels.h"
#include "game/autopilot/autopilot_hooks.h"
#include "game/register_components.h"
#include "game/services/desktop_services.h"
#include "game/survival/chunk_list_check.h"

namespace {

constexpr const char* kFirstScene = "Splash";  // the splash leads on to the title

#ifdef __EMSCRIPTEN__
// The browser build has no threads: each change is written at once, into the
// page's memory, and the page copies the folder to the browser's storage
// (web/pre.js).
constexpr engine::WriteMode kPrefsWrites = engine::WriteMode::Immediate;
#else
constexpr engine::WriteMode kPrefsWrites = engine::WriteMode::Background;
#endif

// Assets next to an installed binary (PREFIX/bin/../share/lilyhop/assets),
// else the source tree the binary was built from.
std::filesystem::path findAssets(const std::string& override, const char* argv0) {
    if (!override.empty()) return override;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = argv0;
    std::filesystem::path installed =
        exe.parent_path().parent_path() / "share" / "lilyhop" / "assets";
    if (std::filesystem::is_directory(installed / "scenes")) return installed;
    return LILYHOP_ASSET_DIR;
}

// Writes the desktop icon: the frog sprite at `size` x `size`, blown up by a
// whole factor where it fits (crisp), else sampled down to fit.
int writeIcon(const engine::GameAssets& assets, const std::string& file, int size) {
    const engine::Sprite* s = assets.sprites.find("frog_idle0");
    if (!s) {
        std::cerr << "lilyhop: no frog sprite for the icon\n";
        return 1;
    }
    const engine::Image& src = s->image;
    const int longest = std::max(src.width(), src.height());
    const int fitted =
        size >= longest ? size / longest * longest : size;  // pixels for the longest side
    const int w = src.width() * fitted / longest, h = src.height() * fitted / longest;
    engine::Image icon(size, size);
    const int ox = (size - w) / 2, oy = (size - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            icon.setPixel(ox + x, oy + y, src.pixel(x * longest / fitted, y * longest / fitted));
    std::string error;
    if (!engine::writePng(icon, file, &error)) {
        std::cerr << "lilyhop: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::RunOptions options;
    std::string error;
    if (!engine::parseRunOptions(args, options, error)) {
        std::cerr << "lilyhop: " << error << "\n" << engine::runOptionsHelp();
        return 2;
    }
    if (options.help) {
        std::cout << engine::runOptionsHelp();
        return 0;
    }
    if (options.version) {
        std::cout << "lilyhop " << LILYHOP_VERSION << "\n";
        return 0;
    }
    engine::setBuildVersion(LILYHOP_VERSION);
    if (options.scene.empty()) options.scene = kFirstScene;
    if (options.autopilot && !options.headless) {
        std::cerr << "lilyhop: --autopilot needs --headless\n";
        return 2;
    }
    if (!options.replay.empty() &&
        (options.autopilot || !options.script.empty() || !options.record.empty())) {
        std::cerr << "lilyhop: --replay plays the recorded inputs alone (no --script, --autopilot "
                     "or --record)\n";
        return 2;
    }

    lilyhop::registerGameComponents();
    std::unique_ptr<engine::GameAssets> assets;
    try {
        // Window runs keep synthesized sounds in the user's cache folder, so
        // the game starts without making them again; other runs make them.
        const bool window = !options.headless && !options.checkAssets && options.icon.empty();
        assets = std::make_unique<engine::GameAssets>(
            findAssets(options.assets, argv[0]),
            window ? engine::userCacheFolder() : std::filesystem::path{});
    } catch (const std::exception& e) {
        std::cerr << "lilyhop: " << e.what() << "\n";
        return 1;
    }
    engine::AssetLibrary& library = *assets->library;

    if (!options.icon.empty()) return writeIcon(*assets, options.icon, options.iconSize);

    if (options.checkAssets) {
        auto problems = library.checkAll();
        for (std::string& p : lilyhop::chunkListProblems(library))
            problems.push_back("lilyhop: " + p);
        try {
            engine::loadServiceSettings(lilyhop::DesktopServices::settingsFile(library.root()));
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
        try {
            engine::loadReplayModes(engine::replayModesFile(library.root()));
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
        for (const auto& p : problems) std::cerr << p << "\n";
        std::cout << (problems.empty() ? "all scenes and templates are valid\n" : "");
        return problems.empty() ? 0 : 1;
    }

    // Headless runs keep preferences in memory unless --prefs names a file, so
    // a scripted run never touches the player's own best scores.
    // A preferences path that cannot be used never keeps the game from
    // starting: it runs with a table in memory.
    std::unique_ptr<engine::Preferences> prefs;
    try {
        if (!options.prefs.empty()) {
            prefs = std::make_unique<engine::Preferences>(options.prefs, kPrefsWrites);
        } else if (!options.headless) {
            prefs = std::make_unique<engine::Preferences>(engine::Preferences::defaultFile(),
                                                          kPrefsWrites);
        }
    } catch (const std::exception& e) {
        std::cerr << "lilyhop: " << e.what() << "; preferences are kept in memory for this run\n";
        prefs = std::make_unique<engine::Preferences>();
    }
    // The run's records, draws, preferences and services; on the heap, as the
    // assets are: the browser unwinds main's stack when it takes the loop over.
    auto ownSession = std::make_unique<engine::Session>();
    engine::Session& session = *ownSession;
    if (prefs) session.setPreferences(prefs.get());
    lilyhop::applyStoredSoundLevels(session);  // the player's music and effects volumes
    // The leaderboard is kept beside the preferences (in memory with them, also
    // when the preferences path is unusable: nothing is written beside a
    // folder or a device such as /dev/null).
    std::unique_ptr<lilyhop::DesktopServices> services;
    try {
        services = std::make_unique<lilyhop::DesktopServices>(
            session, library.root(), prefs && !prefs->inMemoryOnly() ? prefs->file() : std::nullopt,
            lilyhop::OnlineBoardChoice{options.board, options.boardName});
    } catch (const std::exception& e) {
        std::cerr << "lilyhop: " << e.what() << "\n";
        return 1;
    }

    // Headless frames run back to back: each board answer is waited for, so
    // it arrives on the next frame every time.
    if (options.headless && services->online()) services->online()->setWaitForAnswers(true);
    int code;
    if (options.headless) {
        engine::HeadlessHooks hooks;
        hooks.screenshot = [&options](engine::World& world, const std::string& file,
                                      std::string& err) {
            return engine::saveScreenshot(world, file, err, options.screenWidth,
                                          options.screenHeight);
        };
        if (options.autopilot) lilyhop::autopilot::attachAutopilot(hooks, options, std::cout);
        // A replay plays in a session of its own, with the run's service settings.
        if (!options.replay.empty()) {
            auto setup = std::move(hooks.setup);
            hooks.setup = [&session, setup](engine::World& world) {
                engine::setServiceSettings(world.session(), engine::serviceSettings(session));
                if (setup) setup(world);
            };
        }
        code = options.replay.empty() ? engine::runHeadless(options, library, hooks, session)
                                      : engine::runReplayHeadless(options, library, hooks);
    } else if (!options.replay.empty()) {
        code = engine::watchReplay(options, *assets, session);
    } else {
        code = engine::runWindow(options, *assets, session, assets->sprites.find("frog_idle0"));
        // "Watch best run" ends the session; after watching, the menu that
        // asked comes back.
        while (auto request = engine::takeWatchRequest(session)) {
            engine::watchReplay(engine::watchingOptions(options, *request), *assets,
                                session);  // a refused replay says why
            if (engine::watchWindowClosed(session)) break;
            engine::RunOptions menu = engine::afterWatchingOptions(options, *request, kFirstScene);
            code = engine::runWindow(menu, *assets, session, assets->sprites.find("frog_idle0"));
        }
    }
    services.reset();
    session.setPreferences(nullptr);
    prefs.reset();  // waits for the writer: everything is on disk at quit
    return code;
}
