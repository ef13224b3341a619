/*
 * Finds the per-user data folder by trying an absolute XDG_DATA_HOME, then HOME, then the password
 * database, and throws when all three fail. The rule itself works only on its two arguments;
 * userDataFolder() feeds it the environment first and the database's home folder second.
 */
#include "engine/prefs/user_data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

std::optional<std::string> homeFromPasswd() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir || !*found->pw_dir)
        return std::nullopt;
    // pw_dir points into buffer, which is freed on return, so the text is copied out.
    return std::string(found->pw_dir);
}

}  // namespace

std::optional<std::filesystem::path> userDataFolderFrom(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome) {
        std::filesystem::path xdg(xdgDataHome);
        if (xdg.is_absolute()) return xdg;
    }
    if (home && *home) return std::filesystem::path(home) / ".local" / "share";
    return std::nullopt;
}

std::filesystem::path userDataFolder() {
    const char* home = std::getenv("HOME");
    if (auto folder = userDataFolderFrom(std::getenv("XDG_DATA_HOME"), home)) return *folder;
    // homeFromPasswd() refuses an empty folder name, so the rule has a result here and can be
    // dereferenced.
    if (auto passwdHome = homeFromPasswd())
        return *userDataFolderFrom(nullptr, passwdHome->c_str());
    throw std::runtime_error(
        "cannot find the user's data folder: XDG_DATA_HOME is not an absolute path, HOME is "
        "unset or empty, and user id " +
        std::to_string(::getuid()) + " has no home folder");
}

}  // namespace engine
