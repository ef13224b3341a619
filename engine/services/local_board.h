#pragma once
// The desktop's leaderboard client: a board kept on this machine, so the
// player's survival scores are really ranked and shown without any online
// service. It behaves as an online client does towards the game:
//
// - Sign-in succeeds, unless the board is set to fail it (a setting, so both
//   paths can be played and tested). Only a successful sign-in counts.
// - A report while signed out fails. A report while signed in is counted and,
//   when it ranks in the top kLocalBoardKept of its board, kept with its date.
// - Every request answers through its callback in a later frame on the game
//   thread (leaderboard_completions.h), never inside the request.
// - "Show leaderboard" hands the shown board's top scores to the screen the
//   game has installed (an in-game panel); without one it is only logged.
//
// Storage: a file-backed board writes its whole table (local_board_format.h)
// before the report call returns, through the same PlayerFile handling as
// the preferences (player_file.h: links followed, stale temporary files
// swept at start, temporary file + fsync + rename + fsync of the folder), so
// a kill at any moment loses at most the report in flight. A file that
// cannot be used is kept aside as "<name>.corrupt-YYYYMMDD-HHMMSS" and a
// fresh board starts; if it cannot be moved it is left alone and nothing is
// written over it. Something other than a regular file at the path (a
// folder, a pipe, a device) is left alone and the board is kept in memory.
// A failed write is logged, answers the report with false, and keeps the
// score in memory for the next write that succeeds.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/player_file.h"
#include "engine/services/leaderboard_service.h"
#include "engine/services/local_board_format.h"

namespace engine {

class Session;
struct SessionServices;

class LocalBoard : public LeaderboardService {
  public:
    // An in-memory board that never touches disk. It answers, and is
    // activated, in `session` (which outlives it).
    explicit LocalBoard(Session& session);
    // Loads `file` (missing = empty board). Throws std::invalid_argument if
    // `file` has no file name.
    LocalBoard(Session& session, std::filesystem::path file);
    ~LocalBoard() override;
    LocalBoard(const LocalBoard&) = delete;
    LocalBoard& operator=(const LocalBoard&) = delete;

    // ---- the service
    LeaderboardConfig buildConfiguration() const override { return {}; }
    void initialize(const LeaderboardConfig& config) override;
    void activate() override;
    void authenticate(LeaderboardCallback done) override;
    bool isAuthenticated() const override { return signedIn_; }
    void reportScore(std::int64_t score, const std::string& boardId,
                     LeaderboardCallback done) override;
    void showLeaderboard() override;

    // ---- settings
    // Whether sign-in fails (default: it succeeds).
    void setSignInFails(bool fails) { signInFails_ = fails; }
    // The board that showLeaderboard() shows.
    void setShownBoard(std::string boardId) { shownBoard_ = std::move(boardId); }
    const std::string& shownBoard() const { return shownBoard_; }
    // Where report dates come from (default: today's local date).
    void setDateSource(std::function<std::string()> today) { today_ = std::move(today); }

    // ---- the screen
    using Screen =
        std::function<void(const std::string& boardId, const std::vector<BoardEntry>& top)>;
    // Installs the screen showLeaderboard() opens; returns a token for
    // removeScreen. The newest installed screen is the one shown.
    int installScreen(Screen screen);
    // Removes the screen installed with `token` (a later one stays).
    void removeScreen(int token);

    // ---- reading the board
    // The kept scores of a board, highest first (empty for an unknown board).
    std::vector<BoardEntry> top(std::string_view boardId) const;
    // Reports taken by a board, kept or not.
    std::int64_t reportCount(std::string_view boardId) const;
    const BoardTable& boards() const { return boards_; }
    const std::optional<std::filesystem::path>& file() const { return file_; }
    bool hasUnsavedChanges() const { return unsaved_; }

    // The services of the session the board belongs to.
    SessionServices& services() const { return services_; }

    // The board file beside a preferences file.
    static std::filesystem::path fileBeside(const std::filesystem::path& prefsFile);

  private:
    void load();
    bool save();

    SessionServices& services_;
    BoardTable boards_;
    std::optional<std::filesystem::path> file_;
    std::string shownBoard_;
    std::function<std::string()> today_;
    std::vector<std::pair<int, Screen>> screens_;
    int nextScreen_ = 1;
    bool signInFails_ = false;
    bool signedIn_ = false;
    bool unsaved_ = false;
    std::optional<PlayerFile> store_;  // with file_
};

// Today's local date as "YYYY-MM-DD".
std::string localDate();

}  // namespace engine
