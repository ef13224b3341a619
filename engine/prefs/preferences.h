#pragma once
// Stored preferences: everything that outlives a run (best scores, music
// switches, unlock flags) as a map from case-sensitive string keys to 32-bit
// signed integers. A key never written reads 0.
//
// File format: one readable JSON object, keys sorted by byte order, each value
// an integer in the 32-bit signed range, two-space indent, final newline:
//   {
//     "best.score": 4210,
//     "music.on": 1
//   }
// A missing file is an empty table. A file that cannot be used (bad JSON, not
// an object, a value that is not a 32-bit integer, unreadable) is renamed to
// "<name>.corrupt-YYYYMMDD-HHMMSS" (plus "-N" if that name is taken; an earlier
// kept file is never replaced), reported once through engine::logEngine, and
// the table starts empty; the next change writes a fresh file.
//
// Only a regular file is ever read, kept aside or replaced. Anything else at
// the path (a folder, a named pipe, a device node such as /dev/null) is
// reported once and left alone, and the table lives in memory for that run.
// A symbolic link is followed: reads and writes go to the file it names,
// and the link stays. Temporary files that killed writers left next to the
// file ("<name>.tmp-XXXXXX") are removed when the file is loaded.
//
// Durability: the whole table is written by temporary file + fsync + rename +
// folder fsync, so a kill or power cut at any moment leaves either an older or
// the newer table on disk, never a mix. When it is written:
//   - WriteMode::Immediate: every setInt that changes the table has written it
//     before it returns.
//   - WriteMode::Background (the game's choice): setInt only changes the table
//     in memory and wakes a writer thread, which gathers the changes of
//     kCoalesceWindow and writes them as one file, so a run of best-score rises
//     costs one write and none on the game thread. A change is on disk within
//     about kCoalesceWindow plus the write itself (well under 100 ms on a local
//     disk); flush() waits for it, and the game flushes at scene loads, when
//     its window loses focus or is suspended, and at quit (the destructor).
//     A kill loses at most the changes not yet written, never the file.
// A failed write (disk full, read-only folder) is reported once per run of
// failures; the value stays in memory and the next change that writes
// successfully saves it too.
//
// Threads: the game uses preferences from its one game thread only; the
// writer thread only reads a snapshot of the table, taken under a lock. Two
// Preferences objects on the same file do not see each other's changes; the
// last write wins.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/player_file.h"
#include "engine/prefs/prefs_format.h"

namespace engine {

enum class WriteMode { Immediate, Background };

class Preferences {
  public:
    // How long the background writer gathers changes before it writes.
    static constexpr std::chrono::milliseconds kCoalesceWindow{20};

    // An in-memory table that never touches disk.
    Preferences();

    // Loads `file` (see above for a missing or unusable one). The folder is
    // created when the table is first written. Throws std::invalid_argument
    // if `file` has no file name (empty, or ends in a slash).
    explicit Preferences(std::filesystem::path file, WriteMode mode = WriteMode::Immediate);

    // One object per file: copies would write over each other.
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    // A moved-from object is an empty in-memory table.
    Preferences(Preferences&& other) noexcept;
    Preferences& operator=(Preferences&& other) noexcept;
    // Writes what is not yet on disk and stops the writer thread.
    ~Preferences();

    // The stored value, or 0 for a key never written.
    int getInt(std::string_view key) const;

    // Stores `value` under `key` and, for a file-backed table, writes the file
    // before returning or hands it to the writer (see above); nothing is
    // written when the stored value is already on disk. Never throws for I/O
    // trouble. Throws std::invalid_argument if `key` is not valid UTF-8,
    // which the file cannot hold.
    void setInt(std::string_view key, int value);

    // Waits until every change made before the call has been written (or its
    // write has failed and been reported). Returns at once with nothing
    // pending, and always for an Immediate or in-memory table.
    void flush();

    // A copy of the whole table, sorted by key (for dumps and debugging).
    std::map<std::string, int> all() const;

    // The backing file, or nullopt for an in-memory table.
    const std::optional<std::filesystem::path>& file() const { return file_; }

    // True when the file is behind the table because the last write failed.
    bool hasUnsavedChanges() const { return unsaved_.load(); }

    // Whole-table writes done so far (each one temp file, fsync, rename).
    std::uint64_t writeCount() const { return writes_.load(); }

    // True when something other than a regular file sits at the path, so the
    // table is kept in memory for this run only.
    bool inMemoryOnly() const { return store_ && store_->inMemoryOnly(); }

    // The user's preferences file: $XDG_DATA_HOME/lilyhop/prefs.json, or
    // $HOME/.local/share/lilyhop/prefs.json when XDG_DATA_HOME is unset, empty
    // or relative. Throws std::runtime_error if no home folder is known.
    static std::filesystem::path defaultFile();

  private:
    struct Writer;

    void load();
    void save(const std::string& text);
    void startWriter();
    void stopWriter();
    void writerLoop();

    PrefsTable table_;
    std::optional<std::filesystem::path> file_;
    // The file's handling (links, stale temporary files, keeping aside,
    // durable writes); touched by whoever writes (the game thread, or the
    // writer thread alone).
    std::optional<PlayerFile> store_;
    WriteMode mode_ = WriteMode::Immediate;
    std::atomic<bool> unsaved_ = false;  // the last write failed
    std::atomic<std::uint64_t> writes_ = 0;
    std::unique_ptr<Writer> writer_;  // Background mode with a usable file
};

// The table components use is their session's (Session::preferences(),
// engine/core/session.h): until the application sets one, an in-memory table
// of the session's own, so code under test never writes a player's real file
// by accident.

}  // namespace engine
