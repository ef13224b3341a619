#pragma once
// The application's side of a session (Session::app()): who listens to the
// app events and the gate they pass, whether the game asked to quit and may
// open links, the replay recorder watching the run, the best runs already
// looked at, and a menu's request to watch one. Each run of the application
// has its own (engine/core/session.h), so two runs in one process never hear
// each other's events or quit each other.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/app_events.h"

namespace engine {

class ReplayRecorder;

struct AppState {
    // app_events.h
    struct Listener {
        int id;
        std::function<void(AppEvent)> fn;
    };
    std::vector<Listener> listeners;
    int nextListener = 1;
    std::function<bool(AppEvent)> gate;

    // app_control.h
    bool quit = false;
    bool openUrls = false;

    // replay_recorder.h: the recorder watching this session's world, if any.
    ReplayRecorder* recorder = nullptr;

    // replay_session.h: keptBestRun's answers, kept while a file's size and time stay.
    struct SeenBestRun {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        bool plays = false;
    };
    std::map<std::filesystem::path, SeenBestRun> seenBestRuns;

    // replay_window.h: a menu's request to watch a replay once the window run ends.
    struct WatchRequest {
        std::string file;
        std::string backTo;
    };
    std::optional<WatchRequest> watchRequest;
    bool watchWindowClosed = false;
};

}  // namespace engine
