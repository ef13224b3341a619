#pragma once
// The services of a desktop run, set up for as long as this object lives:
// the service settings read from "<assets>/settings/services.json", and a
// local board as the leaderboard client, kept in "leaderboard.json" beside
// the preferences file (in memory when the run keeps its preferences in
// memory). Its sign-in fails when the settings say so.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/services/local_board.h"

namespace lilyhop {

class DesktopServices {
  public:
    // Throws std::runtime_error naming the settings file and the bad value.
    DesktopServices(const std::filesystem::path& assetRoot,
                    const std::optional<std::filesystem::path>& prefsFile);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    engine::LocalBoard& board() { return *board_; }

    // The shipped settings file under an assets folder.
    static std::filesystem::path settingsFile(const std::filesystem::path& assetRoot);

  private:
    std::unique_ptr<engine::LocalBoard> board_;
};

}  // namespace lilyhop
