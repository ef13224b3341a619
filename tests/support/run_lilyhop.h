#pragma once
// Running the built lilyhop executable (or any shell command) from a test and
// keeping what it printed (stdout and stderr together), its exit code (-1
// when it did not exit normally) and, when asked for, the dump it wrote.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace test_support {

struct LilyhopRun {
    int code = -1;
    std::string out;
    nlohmann::json dump;  // null when there was no dump to read
};

// Runs `command` through the shell, stderr joined to stdout.
LilyhopRun runCommand(const std::string& command);

// Runs the executable with the command line `args`.
LilyhopRun runLilyhop(const std::string& args);

// Runs the executable with `args` and `--dump dumpFile`, and reads the dump;
// a file left at that path by an earlier run is removed first.
LilyhopRun runLilyhop(const std::string& args, const std::filesystem::path& dumpFile);

// The dumped object at `path` ("Canvas/Score"), or nullptr.
const nlohmann::json* dumpedObject(const nlohmann::json& dump, const std::string& path);

// The path of the executable these tests run.
const char* lilyhopBinary();

}  // namespace test_support
