#pragma once
// Where the window's F12 screenshots go: the user's pictures folder as the
// desktop names it (XDG_PICTURES_DIR in $XDG_CONFIG_HOME/user-dirs.dirs, or
// ~/.config/user-dirs.dirs), when that folder exists; else the game's user
// data folder (~/.local/share/lilyhop). Nothing is run to find it: the file
// is read as data.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The pictures folder named by user-dirs text (lines such as
// XDG_PICTURES_DIR="$HOME/Pictures"), with $HOME expanded; nullopt when the
// text names none, or names a relative path.
std::optional<std::filesystem::path> picturesFolderFrom(const std::string& userDirsText,
                                                        const char* home);

// The folder F12 screenshots are written to (see above).
std::filesystem::path screenshotFolder();

}  // namespace engine
