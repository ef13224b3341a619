#pragma once
// The game's log: one line per call, written to stderr and to any listeners
// (the headless runner's trace, tests). The game itself logs only a few lines
// of its own; engine diagnostics use the same channel with a "lilyhop:" prefix.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

using LogListener = std::function<void(std::string_view line)>;

// Writes one line. Thread-safe; listeners run on the calling thread.
void log(std::string_view line);

// Engine diagnostics (load errors, corrupt files): "lilyhop: " + message.
void logEngine(std::string_view message);

// A line for the trace and the listeners only, never for a player's
// terminal: routine outcomes (a sign-in, a finished report) that say nothing
// is wrong.
void logDetail(std::string_view line);

// Adds a listener; returns an id for removeLogListener.
int addLogListener(LogListener listener);
void removeLogListener(int id);

// Silences stderr output (listeners still receive lines); used by tests.
void setLogToStderr(bool on);

}  // namespace engine
