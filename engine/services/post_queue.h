#pragma once
// Best runs waiting to be posted to the online board, kept durably in
// "board-queue.json" beside the preferences (in memory when they are), so a
// run made offline, or before a crash, is posted later:
//
//   {"posts": [{"mode": "survival", "replay": "lilyhop-replay 1\n..."}]}
//
// One post per mode: a newer best run of a mode replaces the one waiting,
// since the board keeps only a player's best. Posts are tried in the order
// they were queued. A failed try waits before the next one, doubling from
// 5 s to at most 10 minutes (5, 10, 20, 40 s ... 10 min); a service that
// says when to come back (429 with retryAfter) is waited for at least that
// long. Tries and waits are not stored: a restarted game tries at once.
// The file is written (PlayerFile, player_file.h) at every change; one that
// cannot be used is kept aside and the queue starts empty.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/player_file.h"

namespace engine {

// The largest replay the queue keeps (the replay reader's own limit; the
// service refuses bigger files).
inline constexpr std::size_t kMaxPostedReplayBytes = 4 * 1024 * 1024;

// Seconds to wait after `failures` failed tries in a row (1, 2, ...).
double postRetryDelay(int failures);

class PostQueue {
  public:
    struct Post {
        std::string mode;
        std::string replay;
        int failures = 0;          // tries in a row that failed
        double due = 0;            // clock time of the next try
        std::uint64_t serial = 0;  // tells a post from a later one of its mode
    };

    PostQueue();  // in memory only
    explicit PostQueue(std::filesystem::path file);

    // Queues a best run (replacing the mode's waiting one), due at once.
    // Returns false (with a log line) for a replay too big to post or that
    // is not valid UTF-8 text.
    bool add(const std::string& mode, std::string replay);
    // The first post due at `now`, or nullptr.
    const Post* due(double now) const;
    // Removes the post (answered or refused); a later post of its mode,
    // queued while it was on its way, stays.
    void remove(std::uint64_t serial);
    // Counts a failed try of the post at `now`; waits at least `atLeast`
    // seconds before the next.
    void failed(std::uint64_t serial, double now, double atLeast = 0);

    const std::vector<Post>& posts() const { return posts_; }
    static std::filesystem::path fileBeside(const std::filesystem::path& prefsFile);

  private:
    void load();
    void save();

    std::vector<Post> posts_;
    std::uint64_t nextSerial_ = 1;
    std::optional<PlayerFile> store_;
};

}  // namespace engine
