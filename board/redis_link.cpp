/*
 * Sends commands to Redis over one lazily opened connection and wraps the answers. run() is a
 * pipeline() of one command, and pipeline() calls send(), which connects if needed, queues the
 * commands and then reads one reply for each. A transport failure drops the connection and throws
 * RedisDown, so the next send() starts afresh. An error that Redis itself answers is returned as a
 * Reply, and callers must check isError().
 */
#include "board/redis_link.h"

#include <hiredis/hiredis.h>

namespace board {

void Reply::Free::operator()(redisReply* r) const {
    freeReplyObject(r);
}

bool Reply::isError() const {
    return raw() && raw()->type == REDIS_REPLY_ERROR;
}
bool Reply::isNil() const {
    return !raw() || raw()->type == REDIS_REPLY_NIL;
}
std::string Reply::error() const {
    return isError() ? std::string(raw()->str, raw()->len) : std::string();
}
std::string Reply::str() const {
    const redisReply* r = raw();
    if (!r) return {};
    if (r->type == REDIS_REPLY_STRING || r->type == REDIS_REPLY_STATUS ||
        r->type == REDIS_REPLY_ERROR)
        return std::string(r->str, r->len);
    if (r->type == REDIS_REPLY_INTEGER) return std::to_string(r->integer);
    return {};
}
long long Reply::integer() const {
    const redisReply* r = raw();
    if (!r) return 0;
    if (r->type == REDIS_REPLY_INTEGER) return r->integer;
    // Redis returns some numbers as strings, sorted-set scores among them. Text that does not
    // start with a number makes stoll throw.
    if (r->type == REDIS_REPLY_STRING) return std::stoll(std::string(r->str, r->len));
    return 0;
}
std::size_t Reply::size() const {
    const redisReply* r = raw();
    return r && r->type == REDIS_REPLY_ARRAY ? r->elements : 0;
}
Reply Reply::element(std::size_t i) const {
    if (i >= size()) throw std::out_of_range("redis reply element");
    // The view points into the parent's memory, so the parent Reply must outlive it.
    return Reply(raw()->element[i], true);
}

RedisLink::RedisLink(RedisAddress address, std::chrono::milliseconds timeout)
    : address_(std::move(address)), timeout_(timeout) {}

RedisLink::~RedisLink() {
    drop();
}

void RedisLink::drop() {
    if (c_) redisFree(c_);
    c_ = nullptr;
}

void RedisLink::connect() {
    // Splits milliseconds into seconds and microseconds: 2500 becomes 2 and 500000.
    timeval tv{static_cast<time_t>(timeout_.count() / 1000),
               static_cast<suseconds_t>(timeout_.count() % 1000 * 1000)};
    c_ = redisConnectWithTimeout(address_.host.c_str(), address_.port, tv);
    if (!c_ || c_->err) {
        // The message is copied before drop() frees the context that holds it.
        std::string why = c_ ? c_->errstr : "out of memory";
        drop();
        throw RedisDown("redis at " + address_.host + ":" + std::to_string(address_.port) + ": " +
                        why);
    }
    redisSetTimeout(c_, tv);
    if (!address_.password.empty()) {
        // AUTH goes first because a Redis that requires a password refuses ordinary commands until
        // then.
        Reply r = run({"AUTH", address_.password});
        // The password is never part of a message.
        if (r.isError()) {
            drop();
            // Only the error's leading code is kept, such as WRONGPASS.
            throw RedisDown("redis refused the password (" +
                            r.error().substr(0, r.error().find(' ')) + ")");
        }
    }
}

Reply RedisLink::run(const std::vector<std::string>& args) {
    auto replies = pipeline({args});
    return std::move(replies.front());
}

std::vector<Reply> RedisLink::pipeline(const std::vector<std::vector<std::string>>& commands,
                                       bool retry) {
    // Noted before send(), which may open a connection itself; a failure on a fresh one is not
    // retried.
    const bool reused = c_ != nullptr;
    try {
        return send(commands);
    } catch (const RedisDown&) {
        if (!reused || !retry) throw;
    }
    return send(commands);  // on a new connection
}

std::vector<Reply> RedisLink::send(const std::vector<std::vector<std::string>>& commands) {
    if (!c_) connect();
    for (const auto& args : commands) {
        std::vector<const char*> argv;
        std::vector<size_t> lens;
        for (const auto& a : args) {
            argv.push_back(a.data());
            lens.push_back(a.size());
        }
        // Explicit lengths let arguments hold zero bytes, as replays may. hiredis copies them into
        // its output buffer, so the pointers need only last for this call.
        if (redisAppendCommandArgv(c_, static_cast<int>(argv.size()), argv.data(), lens.data()) !=
            REDIS_OK) {
            std::string why = c_->errstr;
            drop();
            throw RedisDown("redis: " + why);
        }
    }
    std::vector<Reply> out;
    out.reserve(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        void* reply = nullptr;
        if (redisGetReply(c_, &reply) != REDIS_OK || !reply) {
            std::string why = c_->errstr;
            // Replies are matched to commands by order alone, so a connection with unread ones
            // cannot be kept.
            drop();
            throw RedisDown("redis: " + why);
        }
        out.emplace_back(static_cast<redisReply*>(reply));
    }
    return out;
}

}  // namespace board
