#pragma once
// The service settings the game ships in assets/settings/services.json
// (format: docs/data-formats.md): board identifiers by name, the iOS board,
// outside addresses by name, and how the desktop's local board behaves.
// The game reads them through serviceSettings() of its session; the desktop
// start-up loads the shipped file and sets them in the application's session.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Session;

struct ServiceSettings {
    // Board identifiers by the name the game knows them by.
    std::map<std::string, std::string, std::less<>> boards;
    // The board id of the iOS platform leaderboard.
    std::string iosBoard;
    // Outside addresses by name ("store", "storeDesktop", "privacy"), each
    // passing linkProblem() (url_link.h).
    std::map<std::string, std::string, std::less<>> links;
    // The desktop's local board refuses every sign-in.
    bool localSignInFails = false;

    // The board id named `name`, or empty.
    std::string board(std::string_view name) const;
    // The address named `name`, or empty.
    std::string link(std::string_view name) const;
};

// Parses settings text (JSON, // comments allowed). Throws std::runtime_error
// naming `fileLabel`, the member and the bad value.
ServiceSettings parseServiceSettings(std::string_view text, const std::string& fileLabel);
// Reads and parses a settings file (throws as above, also for a missing file).
ServiceSettings loadServiceSettings(const std::filesystem::path& file);

// The settings of `session`; empty until set.
const ServiceSettings& serviceSettings(Session& session);
void setServiceSettings(Session& session, ServiceSettings settings);

}  // namespace engine
