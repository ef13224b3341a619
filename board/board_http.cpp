/*
 * Turns HTTP requests into store calls and store results into JSON. A request passes through a
 * wrapper that maps exceptions to 503 or 500, then through its route, which checks the input's
 * shape before using it in a store key. The two write routes count the request against the rate
 * limits first, then check the player's secret, and store something after that. Uploaded runs are
 * merely queued here; their verdict comes later through the store, and clients read it back by run
 * id. The store object is kept per thread, so the handlers share no connection.
 */
#include "board/board_http.h"

#include <httplib.h>

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "board/board_store.h"
#include "board/player_rules.h"
#include "engine/runtime/replay_file.h"
#include "engine/services/board_account.h"

namespace board {
namespace {

using nlohmann::json;

// One Redis connection per HTTP thread.
BoardStore& store(const ServiceConfig& config) {
    // Built on the thread's first request and kept for the thread's life, so that first call's
    // address and timeout stay in use. Sharing one connection between threads would mix up their
    // commands and replies.
    thread_local std::unique_ptr<BoardStore> s;
    if (!s) s = std::make_unique<BoardStore>(config.redis, std::chrono::milliseconds(5000));
    return *s;
}

void reply(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// Error answers carry a stable code for programs and a reason for people.
void fail(httplib::Response& res, int status, const std::string& code, const std::string& why) {
    reply(res, status, {{"error", code}, {"reason", why}});
}

bool validRunId(const std::string& id) {
    return validPlayerId(id);  // the same shape: 32 lowercase hex
}

// The mode goes into Redis key names, so a board request has to pass this list first. A new mode
// must be added here and in the message of getBoard.
bool validMode(const std::string& mode) {
    return mode == "arcade" || mode == "retro" || mode == "survival";
}

// The writer named by the request, once its secret matches; else answers and returns "".
std::string writer(const ServiceConfig& config, const httplib::Request& req, httplib::Response& res,
                   const std::string& player) {
    if (!validPlayerId(player)) {
        fail(res, 400, "bad-player", "a player id is 32 lowercase hex characters");
        return {};
    }
    const std::string auth = req.get_header_value("Authorization");
    // A search pinned to position 0 is a prefix test; a missing header or another scheme leaves
    // the secret empty for the check below.
    const std::string secret = auth.rfind("Bearer ", 0) == 0 ? auth.substr(7) : std::string();
    if (!validSecret(secret)) {
        fail(res, 401, "no-secret", "writes carry Authorization: Bearer <64 lowercase hex>");
        return {};
    }
    // The first write under an unused player id stores its secret and passes; later writes must
    // match it.
    if (!store(config).authorize(player, secret)) {
        fail(res, 403, "bad-secret", "this player id belongs to another secret");
        return {};
    }
    return player;
}

// Answers 429 and returns true when `player` or the address is over its limit.
bool limited(const ServiceConfig& config, const httplib::Request& req, httplib::Response& res,
             const std::string& player) {
    // The address is counted first; if it is over, the player's counter is left alone. A malformed
    // player id is counted by address alone and refused later by writer.
    int wait = store(config).rateLimited("a", req.remote_addr, config.postsPerAddressPerMinute);
    if (!wait && validPlayerId(player))
        wait = store(config).rateLimited("p", player, config.postsPerPlayerPerMinute);
    if (!wait) return false;
    // The wait is the number of seconds to the next whole minute, 1 to 60, given both as a header
    // and in the body.
    res.set_header("Retry-After", std::to_string(wait));
    reply(res, 429,
          {{"error", "rate-limited"},
           {"reason", "too many writes; try again in " + std::to_string(wait) + " s"},
           {"retryAfter", wait}});
    return true;
}

json entryJson(const BoardEntry& e) {
    return {{"rank", e.rank},
            {"player", e.player},
            {"name", e.name},
            {"score", e.score},
            {"run", e.run}};
}

void postRun(const ServiceConfig& config, const httplib::Request& req, httplib::Response& res) {
    // Checked before the store is touched, so an oversized body costs no Redis call.
    if (req.body.size() > engine::kMaxReplayBytes) {
        fail(res, 413, "too-big",
             "a run is at most " + std::to_string(engine::kMaxReplayBytes) + " bytes");
        return;
    }
    const std::string player = req.get_header_value("X-Player-Id");
    // Counted before the name and secret checks, so posts that fail those use up the allowance as
    // well.
    if (limited(config, req, res, player)) return;
    const std::string name = req.get_header_value("X-Player-Name");
    // Leaving the header out is fine and keeps the stored name; a header that is present must be
    // valid, even if its value is empty.
    if (req.has_header("X-Player-Name") && !validName(name)) {
        fail(res, 400, "bad-name", "a name is 1-16 of A-Z a-z 0-9 space _ - . with no outer space");
        return;
    }
    // An empty result means writer has already sent the error answer, so nothing may be written to
    // the response after it.
    if (writer(config, req, res, player).empty()) return;
    if (!name.empty()) store(config).setName(player, name);
    std::string mode;
    int score = 0;
    // Mode and score are just what the upload claims. They are shown while the run is queued, and
    // accepting it overwrites both with the verdict's values.
    claimedRun(req.body, mode, score);  // an unreadable run is queued and refused with why
    // The id must have the shape validRunId accepts, or the run could not be looked up again.
    const std::string id = engine::randomHex(16);
    // This throws unless Redis kept the run, so 202 is sent just for runs that are really queued.
    store(config).queueRun(id, player, req.body, mode, score, req.remote_addr);
    reply(res, 202, {{"id", id}, {"status", "queued"}});
}

void getRun(const ServiceConfig& config, const httplib::Request& req, httplib::Response& res) {
    const std::string id = req.matches[1];
    // A malformed id gets the same 404 as an unknown one, without a store call.
    auto run = validRunId(id) ? store(config).run(id) : std::nullopt;
    if (!run) {
        fail(res, 404, "unknown-run", "no run with this id");
        return;
    }
    json out = {{"id", run->id},       {"status", run->status}, {"mode", run->mode},
                {"score", run->score}, {"player", run->player}, {"name", run->name}};
    if (run->status == "refused") out["reason"] = run->reason;
    reply(res, 200, out);
}

void getReplay(const ServiceConfig& config, const httplib::Request& req, httplib::Response& res) {
    const std::string id = req.matches[1];
    // Queued and refused runs give the same 404 as unknown ones.
    auto bytes = validRunId(id) ? store(config).acceptedReplay(id) : std::nullopt;
    if (!bytes) {
        fail(res, 404, "unknown-run", "no accepted run with this id");
        return;
    }
    res.status = 200;
    res.set_content(*bytes, "application/octet-stream");
}

void getBoard(const ServiceConfig& config, const httplib::Request& req, httplib::Response& res) {
    const std::string mode = req.matches[1];
    if (!validMode(mode)) {
        fail(res, 404, "unknown-board", "boards are arcade, retro and survival");
        return;
    }
    const std::string period = req.has_param("period") ? req.get_param_value("period") : "all";
    if (period != "all" && period != "week") {
        fail(res, 400, "bad-period", "period is all or week");
        return;
    }
    int limit = 10;
    if (req.has_param("limit")) {
        const std::string text = req.get_param_value("limit");
        // At most three digits reach stoi, so it can neither throw nor overflow. "050" gives 50,
        // while "", "-5" and "1000" become 0 and fail the range check.
        limit = text.size() <= 3 && !text.empty() &&
                        text.find_first_not_of("0123456789") == std::string::npos
                    ? std::stoi(text)
                    : 0;
        if (limit < 1 || limit > 100) {
            fail(res, 400, "bad-limit", "limit is 1 to 100");
            return;
        }
    }
    const std::string around = req.has_param("around") ? req.get_param_value("around") : "";
    // An empty parameter counts as absent and gives an empty around list.
    if (!around.empty() && !validPlayerId(around)) {
        fail(res, 400, "bad-player", "a player id is 32 lowercase hex characters");
        return;
    }
    // "week" means the current ISO week, named by the same function the store uses when it ranks a
    // run, so both arrive at the same key.
    const std::string key = period == "all" ? "all" : isoWeek(std::chrono::system_clock::now());
    BoardPage page = store(config).board(mode, key, limit, around);
    // Created as arrays so that an empty board is sent as [] and not as null.
    json top = json::array(), near = json::array();
    for (const auto& e : page.top) top.push_back(entryJson(e));
    for (const auto& e : page.around) near.push_back(entryJson(e));
    reply(res, 200,
          {{"mode", mode},
           {"period", period},
           {"total", page.total},
           {"top", top},
           {"around", near}});
}

void putName(const ServiceConfig& config, const httplib::Request& req, httplib::Response& res) {
    const std::string player = req.matches[1];
    // Uses the same counters as postRun, so renames and uploads share one allowance.
    if (limited(config, req, res, player)) return;
    if (writer(config, req, res, player).empty()) return;
    std::string name;
    if (req.body.size() <= 1024) {
        // With exceptions off, broken JSON gives a value that is not an object. That, a wrong type
        // or an oversized body leaves the name empty for the check below.
        json body = json::parse(req.body, nullptr, false);
        if (body.is_object() && body.contains("name") && body["name"].is_string())
            name = body["name"].get<std::string>();
    }
    if (!validName(name)) {
        fail(res, 400, "bad-name", "a name is 1-16 of A-Z a-z 0-9 space _ - . with no outer space");
        return;
    }
    store(config).setName(player, name);
    reply(res, 200, {{"name", name}});
}

// Runs a route; Redis out of reach is 503, anything else unexpected 500.
template <class Route>
httplib::Server::Handler guarded(const ServiceConfig& config, Route route) {
    // The config is held by reference, so it must outlive the server's handlers; the route is
    // copied.
    return [&config, route](const httplib::Request& req, httplib::Response& res) {
        // An exception from the store must not leave the handler without the contract's JSON.
        // RedisDown is caught first so that an outage gets 503 and not the general 500.
        try {
            route(config, req, res);
        } catch (const RedisDown& e) {
            std::cerr << "lilyhop-board: " << e.what() << "\n";
            fail(res, 503, "unavailable", "the board's store is out of reach; try again later");
        } catch (const std::exception& e) {
            std::cerr << "lilyhop-board: " << req.method << " " << req.path << ": " << e.what()
                      << "\n";
            fail(res, 500, "internal", "the board failed on this request");
        }
    };
}

}  // namespace

void addRoutes(httplib::Server& server, const ServiceConfig& config) {
    server.Post("/v1/runs", guarded(config, postRun));
    // The group stops at a slash, so this path does not match the run route below.
    server.Get(R"(/v1/runs/([^/]+)/replay)", guarded(config, getReplay));
    server.Get(R"(/v1/runs/([^/]+))", guarded(config, getRun));
    server.Get(R"(/v1/boards/([^/]+))", guarded(config, getBoard));
    server.Put(R"(/v1/players/([^/]+)/name)", guarded(config, putName));
    // Makes no store call and skips the wrapper, so it tells that the process is up, not that
    // Redis is.
    server.Get("/v1/health", [](const httplib::Request&, httplib::Response& res) {
        reply(res, 200, {{"ok", true}, {"build", verifierBuild()}});
    });
    // Errors httplib answers itself (a body over the size limit, an unknown
    // path) get the contract's JSON form too.
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // httplib also calls this for error statuses set by the routes; a body that is already
        // there is their answer and must stay.
        if (!res.body.empty()) return;
        if (res.status == 413)
            fail(res, 413, "too-big",
                 "a run is at most " + std::to_string(engine::kMaxReplayBytes) + " bytes");
        else if (res.status == 404)
            fail(res, 404, "not-found", "no such route");
        else
            fail(res, res.status, "bad-request", "the request could not be read");
    });
}

}  // namespace board
