#pragma once
// Scratch folders for tests, made with mkdtemp under the system temporary
// folder (TMPDIR, else /tmp), so two test programs, two checkouts or ctest -j
// never share a file name, and removed with everything in them.
//
// - TempFolder: a folder of its own for as long as the object lives.
// - testFolder(): the running test's folder, made on first use and removed
//   when that test ends; helpers that name their files by a tag write here.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

class TempFolder {
  public:
    // `label` goes into the folder's name ("lilyhop-LABEL-XXXXXX"), to tell
    // leftovers of a crashed run apart.
    explicit TempFolder(std::string_view label = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }
    // Writes `text` to `name` inside the folder and returns its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view text) const;
    // Names of the entries in the folder, sorted.
    std::vector<std::string> entries() const;

  private:
    std::filesystem::path path_;
    int owner_;  // the process that made it, the only one that removes it
};

// The current test's own folder (outside a test: the process's, removed at
// exit). Safe to call from several threads.
const std::filesystem::path& testFolder();

}  // namespace test_support
