// A bounded load on lilyhop-board: a fixed number of requests from concurrent
// keep-alive clients on loopback, then it stops and prints RESULT lines
// (requests per second, latency percentiles, answers by status).
// A benchmark program, never a test.
//
// usage: bench_board_load --port N --requests N --clients N [--players FILE]
//                         [--mix reads|mixed] [--replay FILE] [--label NAME]
// reads: board pages (top 10 of a mode, every fourth around a ranked player)
// mixed: 90 % of those, 9 % run lookups, 1 % posts of --replay by fresh players
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// The length is in characters, not bytes: 32 gives the shape of a player or run id and 64 that of
// a secret. Masking with 15 keeps the low four bits of a draw, so one draw yields one digit.
std::string hex(std::mt19937_64& rng, int chars) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < chars; ++i) s += digits[rng() & 15];
    return s;
}

}  // namespace

// Starts the clients, lets them share one request budget, then merges their timings once they have
// all finished. Returns 2 on an unknown option and 0 otherwise, whatever the server answered, so
// failures show up just in the statuses line.
int main(int argc, char** argv) {
    int port = 8470, clients = 16;
    long long requests = 10000;
    std::string playersFile, mix = "reads", replayFile, label = "load";
    // Options are read in pairs, so a last flag without a value is skipped silently and its
    // default stays.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--port")
            port = std::stoi(value);
        else if (flag == "--requests")
            requests = std::stoll(value);
        else if (flag == "--clients")
            clients = std::stoi(value);
        else if (flag == "--players")
            playersFile = value;
        else if (flag == "--mix")
            mix = value;
        else if (flag == "--replay")
            replayFile = value;
        else if (flag == "--label")
            label = value;
        else {
            std::cerr << "bench_board_load: unknown option " << flag << "\n";
            return 2;
        }
    }
    std::vector<std::string> players, runs;
    if (!playersFile.empty()) {
        std::ifstream in(playersFile);
        // Ids are split on whitespace; a file that cannot be opened leaves the list empty, and the
        // load then asks for plain top pages.
        for (std::string id; in >> id;) players.push_back(id);
    }
    std::string replay;
    if (!replayFile.empty()) {
        std::ifstream in(replayFile, std::ios::binary);
        replay.assign(std::istreambuf_iterator<char>(in), {});
    }
    const char* modes[] = {"arcade", "retro", "survival"};
    // The shared ticket counter: a client takes a number per request, so the total stays exact
    // however unevenly the clients run.
    std::atomic<long long> next{0};
    std::mutex merge;
    std::vector<double> latencies;
    std::map<int, long long> statuses;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        // The client number is copied because the loop goes on changing it while the thread
        // starts; the rest is shared by reference and outlives the threads, which are joined
        // below.
        threads.emplace_back([&, c] {
            // A generator per client needs no lock, and the differing seeds keep clients from
            // sending the same sequence.
            std::mt19937_64 rng(1234 + c);
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            std::vector<double> mine;
            std::map<int, long long> seen;
            // With 10000 requests the tickets 0 to 9999 are sent; a client stops at its first
            // ticket past that, so the counter ends above the total.
            for (long long n; (n = next++) < requests;) {
                // Runs from 0.000 to 0.999: in the mixed load the values below 0.01 are posts and
                // 0.01 to 0.099 are lookups. Without a replay the post share falls through to the
                // lookups, making them 10 %.
                const double pick = static_cast<double>(rng() % 1000) / 1000.0;
                const std::string mode = modes[rng() % 3];
                const auto t0 = std::chrono::steady_clock::now();
                auto send = [&]() -> httplib::Result {
                    if (mix == "mixed" && pick < 0.01 && !replay.empty()) {
                        httplib::Headers h{{"Authorization", "Bearer " + hex(rng, 64)},
                                           {"X-Player-Id", hex(rng, 32)}};
                        return client.Post("/v1/runs", h, replay, "application/octet-stream");
                    }
                    if (mix == "mixed" && pick < 0.10)
                        return client.Get("/v1/runs/" + hex(rng, 32));  // mostly unknown: 404
                    // These pages ask for the arcade board whatever mode was drawn, and replace
                    // the plain page on tickets 0, 4, 8 and so on.
                    if (!players.empty() && n % 4 == 0)
                        return client.Get("/v1/boards/arcade?limit=10&around=" +
                                          players[rng() % players.size()]);
                    return client.Get("/v1/boards/" + mode + "?limit=10");
                };
                httplib::Result res = send();
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
                mine.push_back(ms);
                // A request that got no HTTP answer is counted under -1, and its time still enters
                // the latencies.
                ++seen[res ? res->status : -1];
            }
            // Results are merged once per client, after its last request, so waiting for the lock
            // is not part of a measured latency.
            std::lock_guard lock(merge);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
            for (auto [k, v] : seen) statuses[k] += v;
        });
    }
    for (auto& t : threads) t.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::sort(latencies.begin(), latencies.end());
    // Needs the sorted list. With 200 latencies, p = 0.99 picks index 198; the bound keeps p = 1
    // on the last element.
    auto pct = [&](double p) {
        return latencies.empty()
                   ? 0.0
                   : latencies[std::min(latencies.size() - 1,
                                        static_cast<std::size_t>(p * latencies.size()))];
    };
    // The rate divides the requested total by the wall time, so failed requests count too.
    std::printf(
        "RESULT %s requests=%lld clients=%d seconds=%.2f per_second=%.0f p50_ms=%.3f "
        "p99_ms=%.3f max_ms=%.3f\n",
        label.c_str(), requests, clients, seconds, requests / seconds, pct(0.50), pct(0.99),
        latencies.empty() ? 0.0 : latencies.back());
    std::printf("RESULT %s statuses", label.c_str());
    for (auto [k, v] : statuses) std::printf(" %d=%lld", k, v);
    std::printf("\n");
    return 0;
}
