/*
 * Picks the folder screenshots are written to, trying the desktop's setting first and the game's
 * own data folder second. screenshotFolder finds and reads the settings file, while
 * picturesFolderFrom turns its text into a path without looking at the disk, so the caller has to
 * check that the folder exists.
 */
#include "engine/runtime/pictures_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/durable_file.h"
#include "engine/prefs/user_data_folder.h"

namespace engine {

std::optional<std::filesystem::path> picturesFolderFrom(const std::string& userDirsText,
                                                        const char* home) {
    std::istringstream lines(userDirsText);
    std::optional<std::filesystem::path> found;
    for (std::string line; std::getline(lines, line);) {
        const std::string key = "XDG_PICTURES_DIR=";
        const std::size_t at = line.find_first_not_of(" \t");
        // Spaces and tabs may lead the line but the key must come next, so a line commented out
        // with # is passed over.
        if (at == std::string::npos || line.compare(at, key.size(), key) != 0) continue;
        std::string value = line.substr(at + key.size());
        while (!value.empty() &&
               (value.back() == '\r' || value.back() == ' ' || value.back() == '\t'))
            value.pop_back();
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            // Without a home the line is skipped, which leaves a folder found on an earlier line
            // in place. With home /home/u, $HOME/Pictures becomes /home/u/Pictures.
            if (!home || !*home) continue;
            value = home + value.substr(5);
        }
        if (value.empty() || value.front() != '/') continue;
        found = std::filesystem::path(value);  // the last line wins, as the desktop reads it
    }
    return found;
}

std::filesystem::path screenshotFolder() {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path dirs;
    if (config && *config == '/')
        dirs = std::filesystem::path(config) / "user-dirs.dirs";
    else if (home && *home == '/')
        dirs = std::filesystem::path(home) / ".config" / "user-dirs.dirs";
    if (!dirs.empty()) {
        // Read as every file of the player's: capped, never blocking on a pipe.
        const auto read = readSmallFile(dirs, 64 * 1024);
        std::error_code ec;
        // Given the error code, a path that cannot be examined counts as no directory instead of
        // throwing, and the data folder below is used.
        if (auto folder = picturesFolderFrom(read.contents, home);
            folder && std::filesystem::is_directory(*folder, ec))
            return *folder;
    }
    try {
        std::filesystem::path folder = userDataFolder() / "lilyhop";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        return folder;
    } catch (const std::exception&) {
        return std::filesystem::current_path();  // no home folder at all
    }
}

}  // namespace engine
