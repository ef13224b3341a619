/*
 * Checks how the default preferences path is worked out. The UserDataFolder cases pass both values
 * straight to userDataFolderFrom, so the real environment plays no part. The
 * PreferencesDefaultFile tests change HOME and XDG_DATA_HOME through ScopedEnv before they call
 * defaultFile(). The environment is shared by the whole process, so each guard puts its variable
 * back when its scope ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/prefs/preferences.h"
#include "engine/prefs/user_data_folder.h"
#include "prefs_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

struct FolderCase {
    const char* name;
    const char* xdg;
    const char* home;
    // nullopt when neither value gives a usable folder; a relative or empty xdg falls back to
    // home.
    std::optional<fs::path> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FolderCase's namespace.
void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class UserDataFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(UserDataFolder, FollowsTheXdgRule) {
    const auto& c = GetParam();
    EXPECT_EQ(engine::userDataFolderFrom(c.xdg, c.home), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserDataFolder,
    testing::Values(FolderCase{"XdgSet", "/data", "/home/p", fs::path("/data")},
                    FolderCase{"XdgEmpty", "", "/home/p", fs::path("/home/p/.local/share")},
                    FolderCase{"XdgUnset", nullptr, "/home/p", fs::path("/home/p/.local/share")},
                    FolderCase{"XdgRelative", "data", "/home/p", fs::path("/home/p/.local/share")},
                    FolderCase{"XdgWithoutHome", "/data", nullptr, fs::path("/data")},
                    FolderCase{"NothingUsable", "", "", std::nullopt},
                    FolderCase{"NothingSet", nullptr, nullptr, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

// Sets an environment variable for the scope (nullptr = unset).
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because setenv may invalidate the pointer getenv returned. old_
        // stays nullopt if the variable was unset, which keeps unset distinct from empty.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Not copied: the name must outlive the guard, as the string literals here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PreferencesDefaultFile, ReadsTheEnvironment) {
    ScopedEnv home("HOME", "/home/p");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
        EXPECT_EQ(Preferences::defaultFile(), fs::path("/xdg/lilyhop/prefs.json"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", "");
    EXPECT_EQ(Preferences::defaultFile(), fs::path("/home/p/.local/share/lilyhop/prefs.json"));
}

TEST(PreferencesDefaultFile, FallsBackToThePasswordDatabaseWithoutHome) {
    ScopedEnv home("HOME", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    fs::path file;
    try {
        file = Preferences::defaultFile();
    } catch (const std::runtime_error& e) {
        // Skipping returns from the test, and both guards still restore the environment.
        GTEST_SKIP() << "this user has no home folder: " << e.what();
    }
    EXPECT_TRUE(file.is_absolute()) << file;
    EXPECT_EQ(file.filename(), "prefs.json");
    EXPECT_EQ(file.parent_path().filename(), "lilyhop");
}

}  // namespace
