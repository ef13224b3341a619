#pragma once
// The services of a desktop run, set up in the session it is given for as
// long as this object lives (which the session outlives): the service
// settings read from "<assets>/settings/services.json", and a
// local board as the leaderboard client, kept in "leaderboard.json" beside
// the preferences file (in memory when the run keeps its preferences in
// memory). Its sign-in fails when the settings say so.
//
// When the player has pointed the game at an online board (--board URL, or
// "server" in "online-board.json" beside the preferences: board_account.h),
// an online board in front of the local one is the client instead
// (online_board.h): new best runs wait in "board-queue.json" beside the
// preferences and are posted from there, and the board panel shows the
// world ranks when the service answers. The browser build never makes one
// (it has no threads): there the local board is the client, whatever the
// settings say.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/board_account.h"
#include "engine/services/local_board.h"
#include "engine/services/online_board.h"

namespace lilyhop {

// What the command line asks of the online board (run_options.h): an
// address or "off", and a display name; each is kept in the account file.
struct OnlineBoardChoice {
    std::optional<std::string> server, name;
};

class DesktopServices {
  public:
    // Throws std::runtime_error naming the settings file and the bad value,
    // or the bad address or name.
    DesktopServices(engine::Session& session, const std::filesystem::path& assetRoot,
                    const std::optional<std::filesystem::path>& prefsFile,
                    const OnlineBoardChoice& online = {});
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    engine::LocalBoard& board() { return *board_; }
    // The online board, when the game is pointed at one.
    engine::OnlineBoard* online() { return online_.get(); }

    // The shipped settings file under an assets folder.
    static std::filesystem::path settingsFile(const std::filesystem::path& assetRoot);

  private:
    engine::Session& session_;
    std::unique_ptr<engine::LocalBoard> board_;
    std::unique_ptr<engine::BoardAccount> account_;
    std::unique_ptr<engine::OnlineBoard> online_;  // after what it stands in front of
};

}  // namespace lilyhop
