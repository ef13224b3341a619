/*
 * Holds a table of integers in memory and writes it out whole, either inside the changing call or
 * from a background thread. With a writer, setInt edits the table under the lock and raises a
 * counter; writerLoop copies the table, saves the copy and records how far it got, which is what
 * flush waits for. While the thread runs, it alone writes through store_, so loading comes before
 * it starts and moving the object comes after it stops.
 */
#include "engine/prefs/preferences.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/base/log.h"
#include "engine/prefs/user_data_folder.h"

namespace engine {

// The background writer: `requested` counts changes handed over, `written`
// the changes covered by finished writes; both only grow.
struct Preferences::Writer {
    // Guards the counters, both flags and changes to table_; the file write runs without it.
    std::mutex mutex;
    std::condition_variable wake;  // a change, a flush or the stop
    std::condition_variable done;  // a write finished
    std::uint64_t requested = 0, written = 0;
    bool hurry = false;  // a flush is waiting: skip the gathering window
    bool stop = false;
    std::thread thread;
};

Preferences::Preferences() = default;

Preferences::~Preferences() {
    // The thread uses table_ and store_ through this object, so it must be joined before the
    // members are destroyed.
    stopWriter();
}

Preferences::Preferences(std::filesystem::path file, WriteMode mode)
    : file_(std::move(file)), mode_(mode) {
    if (!file_->has_filename())
        throw std::invalid_argument("preferences file path '" + file_->string() +
                                    "' has no file name");
    store_.emplace(*file_, PlayerFileWords{"preferences", "preferences",
                                           "preferences are kept in memory for this run",
                                           "started with empty preferences"});
    // A loop of links is known by now. Other unusable paths only show up in load(), so startWriter
    // checks again.
    if (store_->inMemoryOnly()) return;
    load();
    if (mode_ == WriteMode::Background) startWriter();
}

Preferences::Preferences(Preferences&& other) noexcept {
    *this = std::move(other);
}

Preferences& Preferences::operator=(Preferences&& other) noexcept {
    if (this == &other) return *this;
    stopWriter();
    // The running thread holds the address of other and cannot be handed over; a new one is
    // started for this object below.
    other.stopWriter();  // everything it was given is on disk now
    table_ = std::exchange(other.table_, {});
    // A plain move would leave the optional engaged with a moved-from path, so exchange empties
    // it.
    file_ = std::exchange(other.file_, std::nullopt);
    store_ = std::exchange(other.store_, std::nullopt);
    mode_ = std::exchange(other.mode_, WriteMode::Immediate);
    unsaved_ = other.unsaved_.exchange(false);
    writes_ = other.writes_.exchange(0);
    if (file_ && mode_ == WriteMode::Background) startWriter();
    return *this;
}

void Preferences::startWriter() {
    if (inMemoryOnly() || writer_) return;
    writer_ = std::make_unique<Writer>();
    try {
        writer_->thread = std::thread([this] { writerLoop(); });
    } catch (const std::exception& e) {  // no thread to be had: write on the game thread
        // With writer_ empty, setInt saves directly and flush returns at once.
        writer_.reset();
        mode_ = WriteMode::Immediate;
        logEngine(std::string("cannot start the preferences writer (") + e.what() +
                  "); changes are written as they are made");
    }
}

void Preferences::stopWriter() {
    if (!writer_) return;
    {
        std::lock_guard lock(writer_->mutex);
        // Set under the lock so the loop cannot miss it between testing its condition and going to
        // sleep.
        writer_->stop = true;
    }
    writer_->wake.notify_all();
    writer_->thread.join();
    writer_.reset();
}

void Preferences::writerLoop() {
    Writer& w = *writer_;
    std::unique_lock lock(w.mutex);
    for (;;) {
        w.wake.wait(lock, [&] { return w.stop || w.requested > w.written; });
        // A stop with changes pending does not end here: they are written first, and the next pass
        // returns.
        if (w.requested == w.written) return;  // stopping with nothing left
        // Gather the changes that follow closely (a score counting up).
        w.wake.wait_for(lock, kCoalesceWindow, [&] { return w.hurry || w.stop; });
        // Read under the same lock as the snapshot, so the two match. If this is 5 and two changes
        // arrive during the save, written becomes 5 and the wait above sees 7 > 5 and goes round
        // again.
        const std::uint64_t covered = w.requested;
        const PrefsTable snapshot = table_;  // held briefly: setInt waits for this copy only
        w.hurry = false;
        lock.unlock();
        save(formatPrefsText(snapshot));
        lock.lock();
        // Advances even when the save failed, or flush would never wake; the failure is kept in
        // unsaved_.
        w.written = covered;
        w.done.notify_all();
    }
}

void Preferences::flush() {
    if (!writer_) return;
    std::unique_lock lock(writer_->mutex);
    const std::uint64_t wanted = writer_->requested;
    if (writer_->written >= wanted) return;
    writer_->hurry = true;
    writer_->wake.notify_all();
    // May span two writes: if a save covering 5 is running and 7 is wanted, the next round must
    // finish as well.
    writer_->done.wait(lock, [&] { return writer_->written >= wanted; });
}

void Preferences::load() {
    const auto read = store_->read();
    if (read.status != PlayerFile::Read::Status::Ok) return;  // missing, refused or kept aside
    auto parsed = parsePrefsText(read.contents);
    if (!parsed.error.empty()) {
        store_->keepUnusable(parsed.error);
        return;
    }
    table_ = std::move(parsed.table);
}

int Preferences::getInt(std::string_view key) const {
    auto it = table_.find(key);
    return it == table_.end() ? 0 : it->second;
}

void Preferences::setInt(std::string_view key, int value) {
    auto it = table_.find(key);
    // After a failed write, setting the same value again goes on to retry the file.
    if (it != table_.end() && it->second == value && !unsaved_) return;  // already stored
    // Checked before the table changes, so a throw leaves it as it was.
    if (it == table_.end() && !isStorableKey(key))
        throw std::invalid_argument("preference key " + quotedKey(key) + " is not valid UTF-8");
    if (writer_) {
        {
            std::lock_guard lock(writer_->mutex);  // the writer may be taking a snapshot
            if (it == table_.end())
                table_.emplace(std::string(key), value);
            else
                it->second = value;
            ++writer_->requested;
        }
        writer_->wake.notify_all();
        return;
    }
    if (it == table_.end())
        table_.emplace(std::string(key), value);
    else
        it->second = value;
    if (store_ && !store_->inMemoryOnly()) save(formatPrefsText(table_));
}

// Runs on the writer thread in Background mode and on the caller's otherwise, which is why the two
// members it sets are atomic.
void Preferences::save(const std::string& text) {
    if (store_->write(text).empty()) {
        ++writes_;
        unsaved_ = false;
    } else {
        unsaved_ = true;
    }
}

std::map<std::string, int> Preferences::all() const {
    return {table_.begin(), table_.end()};
}

std::filesystem::path Preferences::defaultFile() {
    return userDataFolder() / "lilyhop" / "prefs.json";
}

}  // namespace engine
