#pragma once
// The HTTP routes of lilyhop-board (docs/leaderboard.md has the contract).
#include <chrono>
#include <string>

#include "board/redis_link.h"
#include "board/run_verifier.h"

namespace httplib {
class Server;
}

namespace board {

struct ServiceConfig {
    RedisAddress redis;
    int postsPerPlayerPerMinute = 6;
    int postsPerAddressPerMinute = 30;
};

void addRoutes(httplib::Server& server, const ServiceConfig& config);

}  // namespace board
