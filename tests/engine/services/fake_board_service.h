#pragma once
// A small online board service in the test process, on 127.0.0.1 and a free
// port, answering as the real one does towards the game: POST /v1/runs
// takes a replay and ranks its "final score" on its mode's board at once
// (or answers with the status set in `postAnswer`); GET /v1/boards/MODE
// gives the top and the rows around a player, of `ranked[MODE]`, or of
// `ranked["MODE:week"]` with period=week (or `boardAnswer` with
// `boardBody`, when either is set); GET /v1/runs/ID/replay the bytes of a
// posted run (or of one put in `replays`); PUT /v1/players/ID/name is kept
// in `names` and answered `nameAnswer`; GET /v1/runs/ID answers from
// `runStatus` (404 when it has none). It can be stopped and started again on
// the same port, which is how a test takes the service away and brings it
// back.
#include <httplib.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace board_test {

class FakeBoardService {
  public:
    struct Run {
        std::string player, name, authorization, body;
    };
    struct Ranked {
        std::string player, name;
        long long score;
        std::string run;  // its id on the board ("r" and its rank when empty)
    };

    FakeBoardService() { start(); }
    ~FakeBoardService() { stop(); }
    FakeBoardService(const FakeBoardService&) = delete;
    FakeBoardService& operator=(const FakeBoardService&) = delete;

    // Serves on the port of the last start (a free one the first time).
    void start() {
        server_ = std::make_unique<httplib::Server>();
        server_->Post("/v1/runs", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            runs.push_back({req.get_header_value("X-Player-Id"),
                            req.get_header_value("X-Player-Name"),
                            req.get_header_value("Authorization"), req.body});
            if (postAnswer != 202) {
                res.status = postAnswer;
                res.set_content(postBody, "application/json");
                return;
            }
            const auto at = req.body.find("\nfinal score ");
            const long long score =
                at == std::string::npos ? 0 : std::stoll(req.body.substr(at + 13));
            const auto modeAt = req.body.find("\nmode ");
            const std::string mode =
                modeAt == std::string::npos
                    ? ""
                    : req.body.substr(modeAt + 6, req.body.find('\n', modeAt + 6) - modeAt - 6);
            const std::string id = req.get_header_value("X-Player-Id");
            std::string name = req.get_header_value("X-Player-Name");
            if (name.empty()) name = "FROG-" + id.substr(0, 4);
            auto& board = ranked[mode];
            auto it = std::find_if(board.begin(), board.end(),
                                   [&](const Ranked& r) { return r.player == id; });
            const std::string run = "run" + std::to_string(runs.size());
            replays[run] = req.body;
            if (it == board.end())
                board.push_back({id, name, score, run});
            else if (score > it->score)
                *it = {id, name, score, run};
            res.status = 202;
            res.set_content(R"({"id":")" + run + R"(","status":"queued"})", "application/json");
        });
        server_->Put(R"(/v1/players/(\w+)/name)",
                     [this](const httplib::Request& req, httplib::Response& res) {
                         std::lock_guard lock(mutex_);
                         names.push_back({req.matches[1].str(), req.body,
                                          req.get_header_value("Authorization")});
                         res.status = nameAnswer;
                         res.set_content(nameAnswer == 200 ? req.body : R"({"error":"bad-name"})",
                                         "application/json");
                     });
        server_->Get(
            R"(/v1/runs/([\w-]+))", [this](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard lock(mutex_);
                runChecks.push_back(req.matches[1].str());
                auto it = runStatus.find(req.matches[1].str());
                res.status = it == runStatus.end() ? 404 : 200;
                res.set_content(it == runStatus.end() ? R"({"error":"unknown-run"})" : it->second,
                                "application/json");
            });
        server_->Get(R"(/v1/runs/([\w-]+)/replay)",
                     [this](const httplib::Request& req, httplib::Response& res) {
                         std::lock_guard lock(mutex_);
                         replayReads.push_back(req.matches[1].str());
                         auto it = replays.find(req.matches[1].str());
                         if (it == replays.end()) {
                             res.status = 404;
                             res.set_content(R"({"error":"not-found"})", "application/json");
                             return;
                         }
                         res.set_content(it->second, "application/octet-stream");
                     });
        server_->Get(
            R"(/v1/boards/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard lock(mutex_);
                boardReads.push_back(req.path + "?" + queryOf(req));
                if (boardAnswer != 200 || !boardBody.empty()) {  // a stand-in answer
                    res.status = boardAnswer;
                    res.set_content(boardBody, "application/json");
                    return;
                }
                const bool week = req.get_param_value("period") == "week";
                std::vector<Ranked> order = ranked[req.matches[1].str() + (week ? ":week" : "")];
                std::stable_sort(order.begin(), order.end(), [](const Ranked& a, const Ranked& b) {
                    return a.score > b.score;
                });
                const std::size_t limit =
                    req.has_param("limit") ? std::stoul(req.get_param_value("limit")) : 10;
                auto entry = [&](std::size_t i) {
                    return nlohmann::json{
                        {"rank", i + 1},
                        {"player", order[i].player},
                        {"name", order[i].name},
                        {"score", order[i].score},
                        {"run", order[i].run.empty() ? "r" + std::to_string(i) : order[i].run}};
                };
                nlohmann::json top = nlohmann::json::array(), around = nlohmann::json::array();
                for (std::size_t i = 0; i < order.size() && i < limit; ++i) top.push_back(entry(i));
                const std::string who = req.get_param_value("around");
                for (std::size_t i = 0; i < order.size(); ++i)
                    if (order[i].player == who)
                        for (std::size_t j = i >= limit / 2 ? i - limit / 2 : 0;
                             j < order.size() && j <= i + limit / 2; ++j)
                            around.push_back(entry(j));
                res.set_content(nlohmann::json{{"mode", req.matches[1].str()},
                                               {"period", week ? "week" : "all"},
                                               {"total", order.size()},
                                               {"top", top},
                                               {"around", around}}
                                    .dump(),
                                "application/json");
            });
        if (port_ == 0) {
            port_ = server_->bind_to_any_port("127.0.0.1");
        } else if (!server_->bind_to_port("127.0.0.1", port_)) {
            throw std::runtime_error("the fake board cannot bind its port again");
        }
        if (port_ <= 0) throw std::runtime_error("the fake board has no port");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();  // stop() needs it running
    }
    void stop() {
        if (!server_) return;
        server_->stop();
        thread_.join();
        server_.reset();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

    // What the service was sent and holds; lock() while reading them as
    // the server thread runs.
    std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }
    std::vector<Run> runs;
    std::vector<std::string> boardReads, replayReads;
    std::map<std::string, std::string> replays;  // run id -> replay bytes
    struct NameSent {
        std::string player, body, authorization;
    };
    std::vector<NameSent> names;  // PUT /v1/players/ID/name, in order
    int nameAnswer = 200;
    std::map<std::string, std::string> runStatus;       // run id -> GET /v1/runs/ID's body
    std::vector<std::string> runChecks;                 // ids asked for, in order
    std::map<std::string, std::vector<Ranked>> ranked;  // by mode
    int postAnswer = 202, boardAnswer = 200;
    std::string postBody, boardBody;

  private:
    static std::string queryOf(const httplib::Request& req) {
        std::string q;
        for (const auto& [k, v] : req.params) q += (q.empty() ? "" : "&") + k + "=" + v;
        return q;
    }

    std::mutex mutex_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace board_test
