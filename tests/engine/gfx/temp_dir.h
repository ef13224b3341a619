/*
 * Builds a folder path from the process id and the current test's name, so test processes running
 * side by side keep apart. Two instances in one test would share that path.
 */
#pragma once
// A fresh folder under the system temp dir, removed with its contents at the
// end of the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace gfx_test {

class TempDir {
  public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("lilyhop_gfx_") + std::to_string(::getpid()) + "_" +
                           (info ? info->name() : "dir");
        // A parameterized test's name contains a slash, as in Loads/0; Loads_0 keeps it a single
        // folder.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With ec a failed removal is reported, not thrown; an exception leaving a destructor
        // would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& file, std::string_view text) const {
        const auto p = path_ / file;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace gfx_test
