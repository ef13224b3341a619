// lilyhop-board: the online leaderboard service. It keeps runs and boards in
// Redis, answers the HTTP contract of docs/leaderboard.md, and re-plays every
// submitted run with the game's own code before it ranks it.
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include "board/board_http.h"
#include "board/board_store.h"
#include "board/verify_workers.h"
#include "engine/runtime/replay_file.h"

namespace {

const char* kUsage =
    "usage: lilyhop-board [options]\n"
    "  --listen ADDR               address to serve on (127.0.0.1)\n"
    "  --port N                    HTTP port (8470)\n"
    "  --redis-host ADDR           Redis address (127.0.0.1)\n"
    "  --redis-port N              Redis port (6379)\n"
    "  --redis-password-file FILE  Redis password (else $LILYHOP_BOARD_REDIS_PASSWORD)\n"
    "  --assets DIR                the game's assets (the ones it was built with)\n"
    "  --workers N                 verification workers (2)\n"
    "  --consumer NAME             this process's name among the verifiers (the host name)\n"
    "  --max-frames N              game frames one run may play (the replay reader's limit)\n"
    "  --max-seconds S             wall time one re-play may take (120; fractions too)\n"
    "  --player-posts N            runs and name changes a player may post per minute (6)\n"
    "  --address-posts N           the same per client address (30)\n"
    "  --http-threads N            HTTP threads, one per open connection (64)\n"
    "The service refuses to run as root.\n";

// The installed tree is found from the executable's own location: /usr/bin/lilyhop-board gives
// /usr/share/lilyhop/assets. The tree counts only if it holds a scenes directory; otherwise, as
// when run from a build directory, the path compiled in is used.
std::filesystem::path defaultAssets() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    std::filesystem::path installed =
        exe.parent_path().parent_path() / "share" / "lilyhop" / "assets";
    if (!ec && std::filesystem::is_directory(installed / "scenes")) return installed;
    return LILYHOP_ASSET_DIR;
}

// Both bounds are inclusive. Comparing `used` with the length refuses trailing text, so "80x"
// fails although stoll reads 80 from it. `out` is written even when the number is out of range, so
// callers must test the result before they rely on it.
bool readNumber(const std::string& text, long long lo, long long hi, long long& out) {
    try {
        std::size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size() && out >= lo && out <= hi;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Exit codes: 2 for a bad option, a root user or an unreadable password file, 1 when the verifier,
// Redis or the port fails at startup, 0 after --help or an orderly stop.
int main(int argc, char** argv) {
    board::ServiceConfig config;
    board::WorkerConfig workers;
    std::string listen = "127.0.0.1", passwordFile;
    std::filesystem::path assets = defaultAssets();
    long long port = 8470, httpThreads = 64;
    // The default is also the upper bound of --max-frames, so that option can only lower the
    // limit.
    workers.budget.maxFrames = engine::kMaxReplayFrames;
    workers.budget.maxWall = std::chrono::seconds(120);
    char host[256] = "board";
    // Passing one byte less than the array leaves its last zero in place, so a host name that is
    // cut short is still terminated.
    gethostname(host, sizeof host - 1);
    workers.consumer = host;

    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help") {
            std::cout << kUsage;
            return 0;
        }
        // Every option except --help takes a value, so this test can come before the flag is
        // recognised; an unknown flag in last place ends here too.
        if (i + 1 >= argc) {
            std::cerr << "lilyhop-board: " << flag << " needs a value (or is unknown)\n" << kUsage;
            return 2;
        }
        const std::string value = argv[++i];
        long long n = 0;
        bool ok = true;
        if (flag == "--listen")
            listen = value;
        else if (flag == "--port")
            ok = readNumber(value, 0, 65535, port);
        else if (flag == "--redis-host")
            config.redis.host = value;
        else if (flag == "--redis-port") {
            // The narrowing below happens before `ok` is tested, but a refused value never gets
            // used: main returns at the end of this pass.
            ok = readNumber(value, 1, 65535, n);
            config.redis.port = static_cast<int>(n);
        } else if (flag == "--redis-password-file")
            passwordFile = value;
        else if (flag == "--assets")
            assets = value;
        else if (flag == "--workers") {
            ok = readNumber(value, 1, 256, n);
            workers.count = static_cast<int>(n);
        } else if (flag == "--consumer")
            workers.consumer = value;
        else if (flag == "--max-frames") {
            ok = readNumber(value, 1, static_cast<long long>(engine::kMaxReplayFrames), n);
            workers.budget.maxFrames = static_cast<std::uint64_t>(n);
        } else if (flag == "--max-seconds") {
            double seconds = 0;
            try {
                std::size_t used = 0;
                seconds = std::stod(value, &used);
                // The lower bound is one millisecond because the budget is kept in whole
                // milliseconds: 2.5 becomes 2500, while anything under 0.001 would be cut to 0.
                ok = used == value.size() && seconds >= 0.001 && seconds <= 24 * 3600;
            } catch (const std::exception&) {
                ok = false;
            }
            workers.budget.maxWall =
                std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
        } else if (flag == "--player-posts") {
            ok = readNumber(value, 1, 1000000000, n);
            config.postsPerPlayerPerMinute = static_cast<int>(n);
        } else if (flag == "--address-posts") {
            ok = readNumber(value, 1, 1000000000, n);
            config.postsPerAddressPerMinute = static_cast<int>(n);
        } else if (flag == "--http-threads")
            ok = readNumber(value, 1, 1024, httpThreads);
        else {
            std::cerr << "lilyhop-board: unknown option " << flag << "\n" << kUsage;
            return 2;
        }
        if (!ok) {
            std::cerr << "lilyhop-board: bad value for " << flag << ": " << value << "\n";
            return 2;
        }
    }
    // The effective user is what counts, so a set-user-ID root binary is refused as well. The test
    // follows the option loop, which lets root still read --help.
    if (geteuid() == 0) {
        std::cerr << "lilyhop-board: refusing to run as root; run it as an unprivileged user "
                     "(board/lilyhop-board.service, scripts/board_serve.py)\n";
        return 2;
    }
    // A password file wins over the environment, and one that cannot be read stops the start
    // instead of falling back. Only its first line is used, without the newline.
    if (!passwordFile.empty()) {
        std::ifstream in(passwordFile);
        if (!in || !std::getline(in, config.redis.password)) {
            std::cerr << "lilyhop-board: cannot read the Redis password from " << passwordFile
                      << "\n";
            return 2;
        }
    } else if (const char* env = std::getenv("LILYHOP_BOARD_REDIS_PASSWORD")) {
        config.redis.password = env;
    }
    // This copy must come after the options and the password are settled, or the workers would
    // connect with the defaults.
    workers.redis = config.redis;

    // SIGINT and SIGTERM stop the service from a thread of its own.
    sigset_t stopSignals;
    // Threads inherit the signal mask, so the block has to be in place before any thread starts; a
    // thread with these signals unblocked could take one and end the process by the default
    // action. sigwait below also needs them blocked.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // With SIGPIPE ignored, writing to a connection the peer has closed returns an error instead
    // of ending the process.
    signal(SIGPIPE, SIG_IGN);

    try {
        // Startup checks run before the port is bound, so a failure exits with 1 before any
        // request is taken. The store is local to this block, and its Redis connection closes with
        // it.
        board::initVerifier(assets, LILYHOP_VERSION);
        board::BoardStore startup(config.redis, std::chrono::milliseconds(5000));
        startup.requireDurable();
        startup.ensureGroup();
    } catch (const std::exception& e) {
        std::cerr << "lilyhop-board: " << e.what() << "\n";
        return 1;
    }

    httplib::Server server;
    // httplib calls this factory when it starts to listen and takes ownership of the returned
    // pool.
    server.new_task_queue = [httpThreads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(httpThreads));
    };
    // A request body above the largest replay size is refused by httplib itself.
    server.set_payload_max_length(engine::kMaxReplayBytes);
    // Answers are small and go out in two writes (head, body): without
    // TCP_NODELAY the second waits for the client's delayed ACK.
    server.set_tcp_nodelay(true);
    // A kept-alive connection holds its thread; after 100 requests it is
    // closed, so waiting clients get a turn.
    server.set_keep_alive_max_count(100);
    board::addRoutes(server, config);
    board::VerifyWorkers pool(workers);
    // Port 0: any free port, told on the first line (how the tests start it).
    if (port == 0)
        port = server.bind_to_any_port(listen);
    else if (!server.bind_to_port(listen, static_cast<int>(port)))
        port = -1;
    if (port <= 0) {
        std::cerr << "lilyhop-board: cannot listen on " << listen << ":" << port << "\n";
        return 1;
    }
    // An ordinary thread waits for the signal, not a handler, so it may call server.stop(), which
    // need not be async-signal-safe. That call makes listen_after_bind() return in main.
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        server.stop();
    });
    stopper.detach();
    // std::endl flushes, so a parent process reading through a pipe gets the port at once.
    std::cout << "lilyhop-board " << LILYHOP_VERSION << " listening on " << listen << ":" << port
              << ", " << workers.count << " verification workers" << std::endl;
    // Blocks until the server is stopped. The workers are stopped only afterwards, when HTTP
    // handling has ended.
    server.listen_after_bind();
    pool.stop();
    std::cout << "lilyhop-board stopped" << std::endl;
    return 0;
}
