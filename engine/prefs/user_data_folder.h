#pragma once
// Where per-user data lives, by the XDG base-directory rule: $XDG_DATA_HOME
// when it is set to an absolute path (empty or relative values are ignored,
// as that rule asks), else $HOME/.local/share.
#include <filesystem>
#include <optional>

namespace engine {

// The rule above applied to the given variable values (nullptr = unset).
// Returns nullopt when neither gives a folder (no usable XDG_DATA_HOME, empty
// or unset HOME).
std::optional<std::filesystem::path> userDataFolderFrom(const char* xdgDataHome, const char* home);

// The rule applied to this process's environment; when HOME is unset or empty
// the home folder from the password database is used. Throws
// std::runtime_error if no home folder can be found at all.
std::filesystem::path userDataFolder();

}  // namespace engine
