#pragma once
// The leaderboard client of a game pointed at an online board service
// (HTTP contract: docs/leaderboard.md; the address is a setting, see
// board_account.h). It stands in front of the local board:
//
// - Sign-in and score reports go to the local board, as without a service,
//   so this device's board is always kept.
// - A new best run (submitRun, from the replay recorder's best-run hook) is
//   queued durably (post_queue.h) and posted with its replay on the
//   background thread (board_http.h): the mode and score come from the
//   replay, which the service plays again before it ranks it. A post leaves
//   the queue when the service answers 202, or when it refuses it for good
//   (4xx other than 429: dropped with a log line); otherwise it is tried
//   again after the queue's back-off. tick() sends what is due; a world
//   system calls it every frame, whatever the time scale.
// - "Show leaderboard" asks the service for the shown mode's board (its top
//   rows and the rows around the player). When it answers, the screen gets
//   the world ranks (source World); when it does not (stopped, offline, an
//   error or an answer that cannot be read), the screen gets this device's
//   board (source Device) and a log line says why. Either arrives in a later
//   frame on the game thread; a second show while one is asked is ignored.
// - A posted run is then looked up (GET /v1/runs/ID) until the service has
//   played it: 3 s after the post, doubling to at most 2 minutes, a dozen
//   times at most, in this session. A refusal is logged and kept for the
//   mode (lastRefusal) until a later run of that mode is ranked; the board
//   screen tells the player.
// - The player's display name goes with each post; when the board has not
//   taken the current one (the account's nameOnBoard), it is also sent on
//   its own (PUT), so a new name shows without a new best run. It is tried
//   again with the posts' back-off while the service does not answer, and
//   not again in this session once refused.
// - A ranked run's replay can be downloaded (fetchRun), to be watched: the
//   bytes are outside input, and the watcher reads them with the replay
//   reader's limits and checks like any other replay file.
//
// Answers that arrive after the board is gone are dropped.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/board_account.h"
#include "engine/services/board_http.h"
#include "engine/services/leaderboard_service.h"
#include "engine/services/local_board.h"
#include "engine/services/post_queue.h"

namespace engine {

class World;

// One row of a world board.
struct WorldEntry {
    std::int64_t rank = 0;
    std::string player, name;
    std::int64_t score = 0;
    bool you = false;  // the player's own row
    std::string run;   // the ranked run's id (isBoardRunId); empty when the answer has none
};

// A run id as the service makes them: 1-64 of [A-Za-z0-9_-], so one taken
// from an answer cannot change the path it is put in.
bool isBoardRunId(std::string_view id);

// What the board screen shows.
struct BoardView {
    enum class Source { World, Device } source = Source::Device;
    std::string mode;
    std::string period = "all";  // World: "all" (all time) or "week" (this ISO week)
    // World: the refusal code ("unknown-build", "tampered" ...) of the
    // player's last posted run of this mode, when the service did not rank it.
    std::string refused;
    // World: the top rows; when the player ranks below them, the last row is
    // the player's own. `total` is the number of players ranked.
    std::vector<WorldEntry> world;
    std::int64_t total = 0;
    // Device: this device's kept scores.
    std::vector<BoardEntry> device;
};

// Reads a board answer of the service (the JSON of GET /v1/boards/MODE):
// the top `rows`, the player's own row in place of the last when ranked
// below them. Returns false for an answer that is not of that form.
bool readWorldBoard(const std::string& body, const std::string& playerId, std::size_t rows,
                    BoardView& out);

class OnlineBoard : public LeaderboardService {
  public:
    // `local` and `account` outlive the board; it answers, and is activated,
    // in the session of `local`. `queueFile`: where posts wait (none: in memory).
    OnlineBoard(LocalBoard& local, BoardAccount& account, BoardAddress server,
                std::optional<std::filesystem::path> queueFile);
    ~OnlineBoard() override;
    OnlineBoard(const OnlineBoard&) = delete;
    OnlineBoard& operator=(const OnlineBoard&) = delete;

    // ---- the service
    LeaderboardConfig buildConfiguration() const override { return local_.buildConfiguration(); }
    void initialize(const LeaderboardConfig& config) override;
    void activate() override;
    void authenticate(LeaderboardCallback done) override;
    bool isAuthenticated() const override { return local_.isAuthenticated(); }
    void reportScore(std::int64_t score, const std::string& boardId,
                     LeaderboardCallback done) override;
    void showLeaderboard() override;

    // ---- runs
    // Queues a best run of `mode` (its replay file's text) for posting.
    void submitRun(const std::string& mode, std::string replay);
    // Downloads the replay of the ranked run `runId` (GET /v1/runs/ID/replay)
    // of at most `maxBytes` (the replay reader's limit). `done` gets them, or
    // nothing when the service does not have them or does not answer (a log
    // line says why), on the game thread in a later frame; not at all once
    // this board is gone. False (nothing asked) for an id that is not one.
    using RunDone = std::function<void(std::optional<std::string> replay)>;
    bool fetchRun(const std::string& runId, std::size_t maxBytes, RunDone done);
    // Hands on the answers that have arrived and sends the first post that
    // is due, else the name when the board lacks it, unless a write is on
    // its way. Game thread.
    void tick();
    // The clock of the back-off, in seconds (default: a steady clock).
    void setClock(std::function<double()> now) { now_ = std::move(now); }
    // Adds the per-frame tick to `world` (done on every request, for the
    // current world).
    void installTicker(World& world);
    // Waits for each answer right after asking (headless runs: frames run
    // back to back, so an answer then arrives on the next frame every time,
    // however fast the machine; the wait is at most the HTTP time limits).
    void setWaitForAnswers(bool wait) { waitForAnswers_ = wait; }

    // At quit: waits at most `seconds` for the requests on their way and
    // takes their answers, so a post the service has taken leaves the queue
    // now rather than going out again at the next start.
    void finish(double seconds = 2);

    // ---- settings
    // The mode the board screen shows (default "survival"), its period
    // ("all", the default, or "week") and its rows; the next show asks for them.
    void setShownMode(std::string mode) { shownMode_ = std::move(mode); }
    const std::string& shownMode() const { return shownMode_; }
    void setShownPeriod(std::string period) { shownPeriod_ = std::move(period); }
    const std::string& shownPeriod() const { return shownPeriod_; }
    void setShownRows(std::size_t rows) { shownRows_ = rows; }
    // A board read is on its way (a show now would be ignored).
    bool reading() const { return readInFlight_; }
    // Why the service did not rank the player's last posted run of `mode`
    // (its refusal code), or "" when it did or has not said.
    std::string lastRefusal(const std::string& mode) const;
    // Posted runs still to be looked up.
    std::size_t runsToCheck() const { return checks_.size(); }

    // ---- the screen
    using Screen = std::function<void(const BoardView&)>;
    int installScreen(Screen screen);  // the newest installed is shown
    void removeScreen(int token);

    // ---- reading
    LocalBoard& local() { return local_; }
    BoardAccount& account() { return account_; }
    const PostQueue& queue() const { return queue_; }
    const BoardAddress& server() const { return http_.address(); }
    std::int64_t postsSent() const { return postsSent_; }
    // Blocks until every request made so far has its answer in the
    // completion queue, for the next frame (tests).
    void settle() {
        http_.waitIdle();
        http_.collect();
    }

  private:
    void show(const BoardView& view);
    void showDevice(const std::string& why);
    void answered(std::uint64_t serial, const std::string& mode, const std::string& name,
                  const BoardAnswer& answer);
    void sendName();
    void checkRun();
    void runChecked(const std::string& id, const BoardAnswer& answer);
    void nameAnswered(const std::string& name, const BoardAnswer& answer);
    // Wraps a member call for an answer, dropped once this board is gone.
    template <class F>
    BoardHttp::Done whileAlive(F f);
    void installTickerInItsWorld();
    void send(BoardRequest request, BoardHttp::Done done);

    LocalBoard& local_;
    BoardAccount& account_;
    PostQueue queue_;
    std::string shownMode_ = "survival", shownPeriod_ = "all";
    std::size_t shownRows_ = 10;
    std::function<double()> now_;
    std::vector<std::pair<int, Screen>> screens_;
    int nextScreen_ = 1;
    bool postInFlight_ = false, readInFlight_ = false, waitForAnswers_ = false;
    bool nameInFlight_ = false;
    double nameDueAt_ = 0;     // s on the clock: not sent again before
    int nameFailures_ = 0;     // unanswered sends of the name in a row
    std::string nameRefused_;  // a name the service refused: not sent again
    struct RunCheck {
        std::string mode, id;
        double dueAt = 0;  // s on the clock
        int tries = 0;
    };
    std::vector<RunCheck> checks_;  // at most one per mode: the last posted run
    bool checkInFlight_ = false;
    std::vector<std::pair<std::string, std::string>> refusals_;  // mode, code
    std::int64_t postsSent_ = 0;
    std::shared_ptr<OnlineBoard*> alive_;  // answers and tickers hold it weakly
    BoardHttp http_;                       // last: its thread ends before the rest goes
};

// The local board behind the platform's client: the client itself when it
// is a local board, the online board's local one, else nullptr.
LocalBoard* localBoardOf(LeaderboardService& client);

}  // namespace engine
