#pragma once
// One file the game keeps in the player's folder (the preferences, the local
// board, best-run replays, --record recordings), handled the same way for
// each:
//
// - A symbolic link is followed: reads and writes go to the file it names and
//   the link stays. A loop of links is reported once and the file is kept in
//   memory for the run.
// - Temporary files that killed writers left beside it ("<name>.tmp-XXXXXX")
//   are removed when the object is made (the game makes it at start-up).
// - Only a regular file is read, kept aside or replaced. Anything else at the
//   path (a folder, a named pipe, a device node such as /dev/null) is
//   reported once and left alone, and the contents live in memory for the
//   run (inMemoryOnly()).
// - A file its owner cannot use (keepUnusable) is renamed to
//   "<name>.corrupt-YYYYMMDD-HHMMSS" (keep_aside.h) with one log line. If it
//   cannot be moved it is left in place and nothing is written over it; each
//   later write tries the move again first.
// - write() replaces the file durably (writeFileDurably: temporary file,
//   fsync, rename, folder fsync). A failure is logged once per run of
//   failures, and the first success after one says so.
//
// Not thread-safe: one thread at a time reads or writes through an object
// (the preferences' background writer is the only one that writes).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/durable_file.h"

namespace engine {

// The words of the object's log lines, e.g. for the preferences:
// {"preferences", "preferences", "preferences are kept in memory for this run",
//  "started with empty preferences"}.
struct PlayerFileWords {
    std::string noun;      // "<noun> file X is unusable", "<noun> path X is a folder"
    std::string object;    // "cannot save <object> to X", "saved <object> to X again"
    std::string inMemory;  // what happens when the path cannot be used
    std::string fresh;     // what happens after an unusable file is kept aside
};

class PlayerFile {
  public:
    // Follows links and sweeps stale temporary files (see above). Throws
    // std::invalid_argument if `file` has no file name.
    PlayerFile(std::filesystem::path file, PlayerFileWords words);

    struct Read {
        enum class Status {
            Missing,   // nothing to load (also: kept in memory, or moved aside)
            Ok,        // `contents` holds the whole file
            Unusable,  // read failed or too large; already kept aside and logged
        } status = Status::Missing;
        std::string contents;
    };
    // Reads the file (at most `maxBytes`, never blocking on a pipe). Something
    // other than a regular file makes this object in-memory only (logged
    // once); a file that cannot be read or is too large is kept aside.
    Read read(std::size_t maxBytes = kMaxSmallFileBytes);

    // Keeps an unusable regular file aside (see above), logging `reason`.
    void keepUnusable(const std::string& reason);

    // Replaces the file with `contents`. Returns an empty string on success,
    // else the error (logged once per run of failures). Refused while the
    // object is in memory only.
    std::string write(std::string_view contents);

    // What the log and callers name: the path as given.
    const std::filesystem::path& file() const { return file_; }
    // The path with links followed: what is really read and written.
    const std::filesystem::path& target() const { return target_; }
    // True when the path cannot hold a file of ours for this run.
    bool inMemoryOnly() const { return inMemoryOnly_; }
    // True while the last write failed.
    bool lastWriteFailed() const { return reportedFailure_; }

  private:
    void goInMemory(const std::string& why);

    std::filesystem::path file_, target_;
    PlayerFileWords words_;
    bool inMemoryOnly_ = false;
    bool unusableInPlace_ = false;  // could not be moved aside: never write over it
    bool reportedFailure_ = false;  // this run of failures has been logged
};

}  // namespace engine
