#pragma once
// Shared by the fuzz targets: the text of an input, and the first corpus
// folder named on the command line (where a target may write a seed of its
// own, for inputs that live in code rather than in files).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Writes `text` as `name` into the first folder among the arguments, if any.
inline void writeSeed(int argc, char** argv, const char* name, std::string_view text) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;
        std::error_code ec;
        if (!std::filesystem::is_directory(argv[i], ec)) continue;
        std::ofstream(std::filesystem::path(argv[i]) / name, std::ios::binary) << text;
        return;
    }
}

}  // namespace fuzz
