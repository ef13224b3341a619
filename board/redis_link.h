#pragma once
// One connection to Redis (hiredis), for one thread at a time: commands as
// argument vectors (binary-safe, never a command line), pipelines, and a
// password sent with AUTH and never logged.
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct redisContext;
struct redisReply;

namespace board {

// Redis could not be reached or the connection broke; the caller reconnects.
struct RedisDown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RedisAddress {
    std::string host = "127.0.0.1";
    int port = 6379;
    std::string password;  // empty: no AUTH
};

// A reply, owned.
class Reply {
  public:
    explicit Reply(redisReply* r) : r_(r) {}
    bool isError() const;
    bool isNil() const;
    std::string error() const;  // the error text ("" when not an error)
    std::string str() const;    // string or status; "" for nil
    long long integer() const;
    std::size_t size() const;            // elements of an array (0 otherwise)
    Reply element(std::size_t i) const;  // a non-owning view of element i
    const redisReply* raw() const { return r_.get() ? r_.get() : view_; }

  private:
    Reply(const redisReply* view, bool) : view_(view) {}
    struct Free {
        void operator()(redisReply* r) const;
    };
    std::unique_ptr<redisReply, Free> r_;
    const redisReply* view_ = nullptr;
};

class RedisLink {
  public:
    RedisLink(RedisAddress address, std::chrono::milliseconds timeout);
    ~RedisLink();
    RedisLink(const RedisLink&) = delete;
    RedisLink& operator=(const RedisLink&) = delete;

    // One command; throws RedisDown when Redis cannot be reached.
    Reply run(const std::vector<std::string>& args);
    // Several commands sent at once, their replies in order. A connection
    // that broke while it was idle (Redis restarted) is found out only when
    // used: then the commands are sent once more on a new one, unless
    // `retry` is false (a transaction that relies on an earlier WATCH of the
    // old connection, which a new one would not have).
    std::vector<Reply> pipeline(const std::vector<std::vector<std::string>>& commands,
                                bool retry = true);

  private:
    std::vector<Reply> send(const std::vector<std::vector<std::string>>& commands);
    void connect();
    void drop();
    RedisAddress address_;
    std::chrono::milliseconds timeout_;
    redisContext* c_ = nullptr;
};

}  // namespace board
