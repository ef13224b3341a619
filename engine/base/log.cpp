/*
 * Sends each line to stderr, where allowed, and then to the listeners. One mutex guards the
 * listener list, the id counter and the stderr switch.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, LogListener>> listeners;
    int nextId = 1;
    bool toStderr = true;
};
LogState& state() {
    static LogState s;
    return s;
}

void write(std::string_view line, bool terminal) {
    auto& s = state();
    // Calling copies after the lock is released lets a listener log, or add and remove listeners,
    // without deadlock. A listener removed meanwhile may still get this line.
    std::vector<LogListener> copy;
    {
        std::lock_guard lock(s.mutex);
        if (terminal && s.toStderr) {
            // Text and newline go out under one lock, so lines of two threads do not mix.
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fputc('\n', stderr);
        }
        for (auto& [id, l] : s.listeners) copy.push_back(l);
    }
    for (auto& l : copy) l(line);
}
}  // namespace

void log(std::string_view line) {
    write(line, true);
}

void logDetail(std::string_view line) {
    write(line, false);
}

void logEngine(std::string_view message) {
    log(std::string("lilyhop: ") + std::string(message));
}

int addLogListener(LogListener listener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void removeLogListener(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

void setLogToStderr(bool on) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

}  // namespace engine
