#pragma once
// Moves an unreadable file out of the way without destroying it, so whatever
// a player had in it can still be recovered by hand.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct KeptAside {
    std::filesystem::path keptAs;  // the new name; empty on failure
    std::string error;             // empty on success
};

// Renames `file` to "<file>.corrupt-<stamp>", or "<file>.corrupt-<stamp>-N"
// with the smallest N >= 1 that is free. An existing file is never replaced:
// the new name is claimed with a hard link where the file system allows it.
// `stamp` is normally localTimestamp(). Anything but a regular file (a
// folder, a device node, a symbolic link) is refused and left where it is.
KeptAside keepAside(const std::filesystem::path& file, std::string_view stamp);

// The local time as "YYYYMMDD-HHMMSS".
std::string localTimestamp();

}  // namespace engine
