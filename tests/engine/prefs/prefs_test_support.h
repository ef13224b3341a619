#pragma once
// Helpers for the preferences tests: a scratch folder (tests/support), file text in and out,
// and a capture of engine log lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tests/support/temp_folder.h"

namespace prefs_test {

namespace fs = std::filesystem;

// A fresh folder of its own, removed with everything in it.
using TempFolder = test_support::TempFolder;

inline void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

inline std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Collects every log line written while it lives, keeping stderr quiet.
class LogCapture {
  public:
    LogCapture()
        : id_(engine::addLogListener([this](std::string_view l) { lines_.emplace_back(l); })) {
        engine::setLogToStderr(false);
    }
    ~LogCapture() {
        engine::removeLogListener(id_);
        engine::setLogToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }

    // Lines containing `text`.
    int count(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines_) n += l.find(text) != std::string::npos;
        return n;
    }

  private:
    std::vector<std::string> lines_;
    int id_;
};

}  // namespace prefs_test
