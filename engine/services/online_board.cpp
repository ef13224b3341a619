/*
 * Adds a world board on a server to a LocalBoard, which still handles sign-in and plain score
 * reports. submitRun() queues a replay; tick(), driven by a world system, has at most one post or
 * name change out at a time and separately asks for verdicts on posted runs. Answers arrive in
 * callbacks that clear an in-flight flag and update the queue, the account or the list of checks.
 * showLeaderboard() asks the server and falls back to the device's scores. Callbacks and ticker
 * hold weak pointers, so they do nothing once the board is gone.
 */
#include "engine/services/online_board.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/core/world_system.h"
#include "engine/services/leaderboard_completions.h"
#include "engine/services/session_services.h"

namespace engine {
namespace {

double steadySeconds() {
    using namespace std::chrono;
    // A steady clock does not jump when the system time is changed, so waits measured with it keep
    // their length.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Calls the bound board's tick() after every frame's delayed calls.
class OnlineBoardTicker : public WorldSystem {
  public:
    // The pointer leads to a shared cell that holds the board's address. It does not own the
    // board, and it expires when the board's destructor releases the cell.
    explicit OnlineBoardTicker(std::weak_ptr<OnlineBoard*> board) : board_(std::move(board)) {}
    void bind(std::weak_ptr<OnlineBoard*> board) { board_ = std::move(board); }
    void lateUpdate(World&, float) override {
        if (auto board = board_.lock()) (*board)->tick();
    }

  private:
    std::weak_ptr<OnlineBoard*> board_;
};

bool readEntry(const nlohmann::json& j, WorldEntry& out) {
    if (!j.is_object()) return false;
    auto rank = j.find("rank"), player = j.find("player"), name = j.find("name"),
         score = j.find("score");
    // The types are checked before any get(), which would throw on a wrong one. Up to here `out`
    // is untouched.
    if (rank == j.end() || !rank->is_number_integer() || player == j.end() ||
        !player->is_string() || name == j.end() || !name->is_string() || score == j.end() ||
        !score->is_number_integer())
        return false;
    out.rank = rank->get<std::int64_t>();
    out.player = player->get<std::string>();
    out.name = name->get<std::string>();
    out.score = score->get<std::int64_t>();
    // A name the game would not accept is not drawn as it came.
    if (!isBoardPlayerName(out.name)) out.name = "?";
    // A run id that is not one is not kept: it goes into a request's path.
    if (auto run = j.find("run");
        run != j.end() && run->is_string() && isBoardRunId(run->get_ref<const std::string&>()))
        out.run = run->get<std::string>();
    // Ranks start at 1. With a rank of 0 or less `out` is already filled, so callers must drop the
    // entry on false.
    return out.rank >= 1;
}

std::string errorCode(const std::string& body) {
    const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_object())
        if (auto e = j.find("error"); e != j.end() && e->is_string()) return e->get<std::string>();
    return {};
}

double retryAfter(const std::string& body) {
    const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    // The cap bounds the wait: 86400 becomes 3600 seconds. A body that is not a JSON object, or
    // has no number here, gives 0, which means no extra wait.
    if (j.is_object())
        if (auto r = j.find("retryAfter"); r != j.end() && r->is_number())
            return std::min(r->get<double>(), 3600.0);
    return 0;
}

// The refusal code at the start of a service's reason ("tampered: ..."):
// 1-32 of a-z and '-', else "refused".
std::string refusalCode(const std::string& reason) {
    // Without a colon find() gives npos and the whole reason is tried. "tampered: speed" becomes
    // "tampered"; "Too fast" has a capital and a space, so the result is "refused".
    const std::string code = reason.substr(0, reason.find(':'));
    const bool ok = !code.empty() && code.size() <= 32 &&
                    std::all_of(code.begin(), code.end(),
                                [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
    return ok ? code : "refused";
}

std::string whyNoAnswer(const BoardAnswer& a) {
    // A status of 0 has nothing to report, so the error text is used instead.
    return a.status ? "status " + std::to_string(a.status) : a.error;
}

}  // namespace

bool isBoardRunId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    // These characters need no escaping in a URL, so an accepted id can go into a request path as
    // it stands.
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

bool readWorldBoard(const std::string& body, const std::string& playerId, std::size_t rows,
                    BoardView& out) {
    // Bad JSON comes back as a discarded value, which the is_object() test refuses. `out` is
    // assigned only at the very end, so a false return leaves the caller's view as it was.
    const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_object()) return false;
    auto top = j.find("top"), around = j.find("around"), total = j.find("total");
    if (top == j.end() || !top->is_array()) return false;
    BoardView view;
    view.source = BoardView::Source::World;
    if (auto mode = j.find("mode"); mode != j.end() && mode->is_string()) view.mode = *mode;
    if (total != j.end() && total->is_number_integer()) view.total = total->get<std::int64_t>();
    bool youShown = false;
    for (const auto& e : *top) {
        // Entries past the limit are not read, so a malformed one there does not fail the board.
        if (view.world.size() >= rows) break;
        WorldEntry entry;
        if (!readEntry(e, entry)) return false;
        entry.you = !youShown && entry.player == playerId;  // one row is the player's
        youShown = youShown || entry.you;
        view.world.push_back(std::move(entry));
    }
    // Finds the player's own row when the top rows lack it. With 10 rows and the player at rank
    // 57, ranks 1 to 9 stay, the tenth is dropped and rank 57 takes the last place. The rows > 0
    // test keeps pop_back() from running on an empty list.
    if (!youShown && rows > 0 && around != j.end() && around->is_array()) {
        for (const auto& e : *around) {
            WorldEntry entry;
            if (!readEntry(e, entry)) return false;
            if (entry.player != playerId) continue;
            entry.you = true;
            if (view.world.size() >= rows) view.world.pop_back();
            view.world.push_back(std::move(entry));
            break;
        }
    }
    out = std::move(view);
    return true;
}

OnlineBoard::OnlineBoard(LocalBoard& local, BoardAccount& account, BoardAddress server,
                         std::optional<std::filesystem::path> queueFile)
    : local_(local),
      account_(account),
      queue_(queueFile ? PostQueue(*queueFile) : PostQueue()),
      now_(steadySeconds),
      alive_(std::make_shared<OnlineBoard*>(this)),
      http_(local.services().completions, std::move(server)) {
    // Stands in the body because it hands out alive_ and uses local_, which must both be
    // initialised by then.
    installTickerInItsWorld();
}

OnlineBoard::~OnlineBoard() {
    if (local_.services().platform == this) local_.services().platform = nullptr;
    // The destructor body runs before the members are destroyed, so from here on the ticker and
    // pending callbacks find an expired pointer, even while http_ is being torn down.
    alive_.reset();
}

template <class F>
BoardHttp::Done OnlineBoard::whileAlive(F f) {
    // Wraps a callback so that an answer arriving after the board's destruction is dropped. The
    // wrapped function is then not called at all, which also holds for the `done` passed to
    // fetchRun().
    return [alive = std::weak_ptr<OnlineBoard*>(alive_), f = std::move(f)](const BoardAnswer& a) {
        if (auto board = alive.lock()) f(**board, a);
    };
}

void OnlineBoard::installTicker(World& world) {
    // A world keeps one ticker: an existing one is bound to this board instead of adding a second,
    // so the board that installed last gets the ticks.
    if (auto* ticker = world.system<OnlineBoardTicker>())
        ticker->bind(alive_);
    else
        world.addSystem(std::make_unique<OnlineBoardTicker>(alive_));
}

void OnlineBoard::installTickerInItsWorld() {
    // Does nothing while the completions have no world. The public requests call this again each
    // time, so a board that was created early, or whose world has been replaced, still gets its
    // ticks.
    if (World* world = local_.services().completions.world()) installTicker(*world);
}

void OnlineBoard::send(BoardRequest request, BoardHttp::Done done) {
    http_.send(std::move(request), std::move(done));
    // Callers with an in-flight flag raise it before send(). If an answer were handled during
    // settle() and the flag raised only afterwards, the flag would stay set and block later
    // requests.
    if (waitForAnswers_) settle();
}

void OnlineBoard::initialize(const LeaderboardConfig& config) {
    local_.initialize(config);
}

void OnlineBoard::activate() {
    local_.services().platform = this;
    installTickerInItsWorld();
}

void OnlineBoard::authenticate(LeaderboardCallback done) {
    installTickerInItsWorld();
    local_.authenticate(std::move(done));
}

void OnlineBoard::reportScore(std::int64_t score, const std::string& boardId,
                              LeaderboardCallback done) {
    installTickerInItsWorld();
    local_.reportScore(score, boardId, std::move(done));
}

void OnlineBoard::submitRun(const std::string& mode, std::string replay) {
    installTickerInItsWorld();
    if (queue_.add(mode, std::move(replay)))
        logDetail("online board: the best " + mode + " run waits to be posted");
    // Ticking at once lets a due post leave now instead of in the next frame, provided no post or
    // name change is out.
    tick();
}

void OnlineBoard::tick() {
    http_.collect();
    checkRun();
    // Posts and name changes share one slot, so their answers cannot overlap. Verdict checks and
    // board reads have flags of their own and are not held up by this.
    if (postInFlight_ || nameInFlight_) return;
    const PostQueue::Post* post = queue_.due(now_());
    // The name gets its own request only when no post is due, because a post already carries it in
    // a header.
    if (!post) return sendName();
    BoardRequest request;
    request.method = "POST";
    request.path = "/v1/runs";
    request.headers = {{"Authorization", "Bearer " + account_.secret()},
                       {"X-Player-Id", account_.playerId()}};
    const std::string name = account_.name();
    if (!name.empty()) request.headers.emplace_back("X-Player-Name", name);
    request.body = post->replay;
    request.contentType = "application/octet-stream";
    postInFlight_ = true;
    ++postsSent_;
    // The callback takes copies of the serial, mode and name, not the post pointer, because
    // submitRun() can change the queue while the request is out.
    send(std::move(request), whileAlive([serial = post->serial, mode = post->mode, name](
                                            OnlineBoard& b, const BoardAnswer& a) {
             b.answered(serial, mode, name, a);
         }));
}

void OnlineBoard::sendName() {
    const std::string name = account_.name();
    // The refused name is compared by value, so the player can choose another and have it sent.
    // The wait in nameDueAt_ comes from failed attempts and holds back a changed name as well.
    if (name.empty() || name == account_.nameOnBoard() || name == nameRefused_ ||
        now_() < nameDueAt_)
        return;
    BoardRequest request;
    request.method = "PUT";
    request.path = "/v1/players/" + account_.playerId() + "/name";
    request.headers = {{"Authorization", "Bearer " + account_.secret()}};
    request.body = nlohmann::json{{"name", name}}.dump();
    request.contentType = "application/json";
    nameInFlight_ = true;
    send(std::move(request),
         whileAlive([name](OnlineBoard& b, const BoardAnswer& a) { b.nameAnswered(name, a); }));
}

void OnlineBoard::nameAnswered(const std::string& name, const BoardAnswer& answer) {
    nameInFlight_ = false;
    if (answer.status == 200) {
        nameFailures_ = 0;
        // Records the name that was sent, not the current one; if the player renamed meanwhile,
        // the two differ and sendName() sends the new name.
        account_.setNameOnBoard(name);
        logDetail("online board: " + server().text() + " shows the player as " + name);
    } else if (answer.status >= 400 && answer.status < 500 && answer.status != 429) {
        nameRefused_ = name;
        const std::string code = errorCode(answer.body);
        logEngine("online board: " + server().text() + " refused the name " + name + " (" +
                  whyNoAnswer(answer) + (code.empty() ? "" : ", " + code) +
                  "); it is not sent again");
    } else {
        ++nameFailures_;
        const double wait = answer.status == 429 ? retryAfter(answer.body) : 0;
        // The longer wait wins. If postRetryDelay() gave 30 seconds and a 429 answer asked for 90,
        // the next attempt is due 90 seconds from now.
        nameDueAt_ = now_() + std::max(postRetryDelay(nameFailures_), wait);
        logDetail("online board: the name was not sent to " + server().text() + " (" +
                  whyNoAnswer(answer) + "); it is tried again later");
    }
    tick();
}

void OnlineBoard::answered(std::uint64_t serial, const std::string& mode, const std::string& name,
                           const BoardAnswer& answer) {
    postInFlight_ = false;
    const std::string where = " to " + server().text();
    // Only 202 means the run was taken. Other 4xx answers than 429 are final and remove the post;
    // everything else, including no answer and a plain 200, keeps it for another attempt.
    if (answer.status == 202) {
        queue_.remove(serial);
        if (!name.empty()) account_.setNameOnBoard(name);  // the service took it with the run
        const nlohmann::json j = nlohmann::json::parse(answer.body, nullptr, false);
        if (j.is_object())
            if (auto id = j.find("id"); id != j.end() && id->is_string() &&
                                        isBoardRunId(id->get_ref<const std::string&>())) {
                // A mode has at most one pending check, for its latest posted run. The first
                // question is due 3 seconds after the answer; a run without a usable id is not
                // asked about.
                std::erase_if(checks_, [&](const RunCheck& c) { return c.mode == mode; });
                checks_.push_back({mode, id->get<std::string>(), now_() + 3, 0});
            }
        logDetail("online board: posted the best " + mode + " run" + where);
    } else if (answer.status >= 400 && answer.status < 500 && answer.status != 429) {
        queue_.remove(serial);
        const std::string code = errorCode(answer.body);
        logEngine("online board: " + server().text() + " refused the best " + mode + " run (" +
                  whyNoAnswer(answer) + (code.empty() ? "" : ", " + code) +
                  "); it is not posted again");
    } else {
        const double wait = answer.status == 429 ? retryAfter(answer.body) : 0;
        queue_.failed(serial, now_(), wait);
        logDetail("online board: the best " + mode + " run was not posted" + where + " (" +
                  whyNoAnswer(answer) + "); it is tried again later");
    }
    tick();
}

void OnlineBoard::checkRun() {
    if (checkInFlight_) return;
    const double now = now_();
    // Takes the first due check in list order; the others wait until this one has been answered.
    auto due = std::find_if(checks_.begin(), checks_.end(),
                            [now](const RunCheck& c) { return c.dueAt <= now; });
    if (due == checks_.end()) return;
    BoardRequest request;
    request.path = "/v1/runs/" + due->id;
    checkInFlight_ = true;
    send(std::move(request),
         whileAlive([id = due->id](OnlineBoard& b, const BoardAnswer& a) { b.runChecked(id, a); }));
}

void OnlineBoard::runChecked(const std::string& id, const BoardAnswer& answer) {
    checkInFlight_ = false;
    // Looked up again by id because the list may have changed while the request was out, so an
    // iterator or index from checkRun() could not be relied on.
    auto check =
        std::find_if(checks_.begin(), checks_.end(), [&](const RunCheck& c) { return c.id == id; });
    if (check == checks_.end()) return;  // a newer run of the mode replaced it
    // Copied because erasing the check below invalidates the iterator, while the mode is still
    // needed for the refusals and the log.
    const std::string mode = check->mode;
    const nlohmann::json j = nlohmann::json::parse(answer.body, nullptr, false);
    std::string status, reason;
    if (answer.status == 200 && j.is_object()) {
        if (auto s = j.find("status"); s != j.end() && s->is_string()) status = *s;
        if (auto r = j.find("reason"); r != j.end() && r->is_string()) reason = *r;
    }
    // All three end the check and clear the mode's earlier refusal, so refusals_ holds at most one
    // code per mode. A 404 leaves no verdict behind.
    if (status == "accepted" || status == "refused" || answer.status == 404) {
        checks_.erase(check);
        std::erase_if(refusals_, [&](const auto& r) { return r.first == mode; });
        if (status == "accepted") {
            logDetail("online board: " + server().text() + " ranked the best " + mode + " run");
        } else if (status == "refused") {
            const std::string code = refusalCode(reason);
            refusals_.emplace_back(mode, code);
            logEngine("online board: " + server().text() + " did not rank the best " + mode +
                      " run (" + code + ")");
        }
        return;
    }
    // Still queued, or no answer: later, a dozen times at most.
    if (++check->tries >= 12) {
        logDetail("online board: no verdict on the best " + mode + " run from " + server().text() +
                  "; not asked again");
        checks_.erase(check);
        return;
    }
    // `tries` is already raised, so the waits run 6, 12, 24, 48 and 96 seconds, then 120 each, as
    // 3 * 64 = 192 is cut. With the first 3 seconds, the twelfth and last question comes after
    // about 909 seconds plus answer times.
    check->dueAt = now_() + std::min(3.0 * (1 << check->tries), 120.0);
}

std::string OnlineBoard::lastRefusal(const std::string& mode) const {
    for (const auto& [m, code] : refusals_)
        if (m == mode) return code;
    return {};
}

void OnlineBoard::finish(double seconds) {
    // Returns at once when no flagged request is out. A replay fetch sets no flag, so it alone
    // does not make this wait.
    if (!postInFlight_ && !readInFlight_ && !nameInFlight_ && !checkInFlight_) return;
    http_.waitIdleFor(seconds);
    // Collected after the wait, so that answers which came in during it are picked up before
    // deliver() runs.
    http_.collect();
    local_.services().completions.deliver(std::numeric_limits<std::uint64_t>::max());
}

void OnlineBoard::showLeaderboard() {
    installTickerInItsWorld();
    // A second call while a read is out is ignored; the pending answer will open the screen.
    if (readInFlight_) return;
    readInFlight_ = true;
    BoardRequest request;
    request.path = "/v1/boards/" + shownMode_ + "?period=" + shownPeriod_ +
                   "&limit=" + std::to_string(shownRows_) + "&around=" + account_.playerId();
    // Mode and period are captured because the shown ones may change before the answer comes. They
    // also replace the mode read from the body, so the view is labelled with what was asked for.
    send(std::move(request), whileAlive([mode = shownMode_, period = shownPeriod_](
                                            OnlineBoard& b, const BoardAnswer& a) {
             b.readInFlight_ = false;
             if (a.status != 200)
                 return b.showDevice("no board from " + b.server().text() + " (" + whyNoAnswer(a) +
                                     ")");
             BoardView view;
             if (!readWorldBoard(a.body, b.account_.playerId(), b.shownRows_, view))
                 return b.showDevice("the board from " + b.server().text() + " cannot be read");
             view.mode = mode;
             view.period = period;
             view.refused = b.lastRefusal(mode);
             b.show(view);
         }));
}

bool OnlineBoard::fetchRun(const std::string& runId, std::size_t maxBytes, RunDone done) {
    // A false return means `done` will not be called. After true it gets the replay, or nullopt on
    // failure, as long as the board still exists.
    if (!isBoardRunId(runId)) return false;
    installTickerInItsWorld();
    BoardRequest request;
    request.path = "/v1/runs/" + runId + "/replay";
    request.maxAnswer = maxBytes;
    send(std::move(request),
         whileAlive([runId, done = std::move(done)](OnlineBoard& b, const BoardAnswer& a) {
             // An empty body counts as a missing replay even with status 200.
             if (a.status == 200 && !a.body.empty()) return done(a.body);
             logEngine("online board: no replay of run " + runId + " from " + b.server().text() +
                       " (" + whyNoAnswer(a) + ")");
             done(std::nullopt);
         }));
    return true;
}

void OnlineBoard::showDevice(const std::string& why) {
    logDetail("online board: " + why + "; showing this device's board");
    BoardView view;
    view.source = BoardView::Source::Device;
    view.mode = shownMode_;
    // These scores come from the LocalBoard's own shown board, which is set apart from shownMode_;
    // the world rows stay empty.
    view.device = local_.top(local_.shownBoard());
    show(view);
}

void OnlineBoard::show(const BoardView& view) {
    if (screens_.empty()) {
        logEngine("online board: no panel to show the board in this scene");
        return;
    }
    Screen screen = screens_.back().second;  // a copy: the screen may install or remove screens
    screen(view);
}

int OnlineBoard::installScreen(Screen screen) {
    // The newest screen sits at the back, where show() looks. Removing it by token brings the one
    // before it back into use.
    screens_.emplace_back(nextScreen_, std::move(screen));
    return nextScreen_++;
}

void OnlineBoard::removeScreen(int token) {
    std::erase_if(screens_, [token](const auto& s) { return s.first == token; });
}

LocalBoard* localBoardOf(LeaderboardService& client) {
    // An OnlineBoard wraps a LocalBoard without being one, so it needs the second cast. Any other
    // client gives nullptr, which callers must expect.
    if (auto* local = dynamic_cast<LocalBoard*>(&client)) return local;
    if (auto* online = dynamic_cast<OnlineBoard*>(&client)) return &online->local();
    return nullptr;
}

}  // namespace engine
