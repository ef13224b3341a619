/*
 * Keeps score tables by board id in memory and, when built with a path, in a file as well. The
 * constructor with a path loads the table; reportScore() then changes it and saves it whole before
 * the answer is queued. Results go through the session's completions, not straight to the caller.
 * Scores count only after authenticate() has succeeded. showLeaderboard() passes the top scores to
 * the newest screen still installed. The session must outlive the board, which holds its services
 * by reference.
 */
#include "engine/services/local_board.h"

#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/session.h"
#include "engine/prefs/keep_aside.h"
#include "engine/services/leaderboard_completions.h"
#include "engine/services/session_services.h"

namespace engine {
namespace {

// Answers `done` in a later frame on the game thread.
void answerLater(LeaderboardCompletions& completions, LeaderboardCallback done, bool ok) {
    // Calling an empty std::function would throw, so a request without a callback posts nothing.
    if (!done) return;
    completions.installPumpInItsWorld();
    // The closure holds only the callback and the result, so it does not need the board to exist
    // any more.
    completions.post([done = std::move(done), ok] { done(ok); });
}

}  // namespace

std::string localDate() {
    const std::string stamp = localTimestamp();  // "YYYYMMDD-HHMMSS"
    // "20261224-093000" gives "2026", "12" and "24", joined as "2026-12-24".
    return stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2);
}

LocalBoard::LocalBoard(Session& session) : services_(session.services()), today_(localDate) {}

LocalBoard::LocalBoard(Session& session, std::filesystem::path file)
    : services_(session.services()), file_(std::move(file)), today_(localDate) {
    if (!file_->has_filename())
        throw std::invalid_argument("leaderboard file path '" + file_->string() +
                                    "' has no file name");
    store_.emplace(*file_, PlayerFileWords{"leaderboard", "the leaderboard",
                                           "the board is kept in memory for this run",
                                           "started a fresh board"});
    load();
}

LocalBoard::~LocalBoard() {
    // Another client may have been activated since; only this board's own activation is ended.
    if (services_.platform == this) services_.platform = nullptr;
}

std::filesystem::path LocalBoard::fileBeside(const std::filesystem::path& prefsFile) {
    return folderOf(prefsFile) / "leaderboard.json";
}

void LocalBoard::load() {
    const auto read = store_->read();
    if (read.status != PlayerFile::Read::Status::Ok) return;  // missing, refused or kept aside
    auto parsed = parseBoardText(read.contents);
    if (!parsed.error.empty()) return store_->keepUnusable(parsed.error);
    boards_ = std::move(parsed.boards);
}

void LocalBoard::initialize(const LeaderboardConfig&) {}

void LocalBoard::activate() {
    services_.platform = this;
}

void LocalBoard::authenticate(LeaderboardCallback done) {
    if (!signInFails_) signedIn_ = true;
    answerLater(services_.completions, std::move(done), !signInFails_);
}

void LocalBoard::reportScore(std::int64_t score, const std::string& boardId,
                             LeaderboardCallback done) {
    if (!signedIn_ || boardId.empty()) {
        answerLater(services_.completions, std::move(done), false);
        return;
    }
    auto it = boards_.find(boardId);
    if (it == boards_.end()) it = boards_.emplace(boardId, BoardRecord{}).first;
    addReport(it->second, score, today_());
    // The short circuit matters: store_ is filled only together with file_, and save() uses it
    // unchecked. A memory-only board therefore answers true.
    answerLater(services_.completions, std::move(done), !file_ || save());
}

bool LocalBoard::save() {
    // A path that holds no file of ours keeps the board in memory, as the
    // preferences do: the report is kept, not lost.
    if (store_->inMemoryOnly()) return true;
    std::string error;
    try {
        error = store_->write(formatBoardText(boards_));
    } catch (const std::invalid_argument& e) {
        error = e.what();
        logEngine("cannot save the leaderboard to " + file_->string() + ": " + error);
    }
    // The report is already in boards_ and each write holds the whole table, so the next one that
    // succeeds stores it too and clears the flag.
    unsaved_ = !error.empty();
    return !unsaved_;
}

void LocalBoard::showLeaderboard() {
    if (screens_.empty()) {
        logEngine("leaderboard: no panel to show board \"" + shownBoard_ + "\" in this scene");
        return;
    }
    // Copy: the screen may install or remove screens.
    Screen screen = screens_.back().second;
    screen(shownBoard_, top(shownBoard_));
}

int LocalBoard::installScreen(Screen screen) {
    screens_.emplace_back(nextScreen_, std::move(screen));
    // Returns the token just stored, then moves the counter on so that tokens are not reused.
    return nextScreen_++;
}

void LocalBoard::removeScreen(int token) {
    std::erase_if(screens_, [token](const auto& s) { return s.first == token; });
}

std::vector<BoardEntry> LocalBoard::top(std::string_view boardId) const {
    auto it = boards_.find(boardId);
    return it == boards_.end() ? std::vector<BoardEntry>{} : it->second.top;
}

std::int64_t LocalBoard::reportCount(std::string_view boardId) const {
    auto it = boards_.find(boardId);
    return it == boards_.end() ? 0 : it->second.reports;
}

}  // namespace engine
