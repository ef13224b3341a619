/*
 * Runs the executable through the shell and collects its exit code, its output and, if asked for,
 * the JSON dump it writes.
 */
#include "tests/support/run_lilyhop.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <system_error>

namespace test_support {

LilyhopRun runCommand(const std::string& command) {
    LilyhopRun r;
    // popen reads standard output only, so error output is merged in to appear in `out` as well.
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) r.out += buf;
    const int status = pclose(p);
    // The exit status is defined only after a normal exit; otherwise the code is -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

LilyhopRun runLilyhop(const std::string& args) {
    return runCommand(std::string(lilyhopBinary()) + " " + args);
}

LilyhopRun runLilyhop(const std::string& args, const std::filesystem::path& dumpFile) {
    std::error_code ec;
    std::filesystem::remove(dumpFile, ec);  // a dump left by an earlier run is not this run's
    LilyhopRun r = runLilyhop(args + " --dump " + dumpFile.string());
    std::ifstream in(dumpFile);
    // With exceptions off, a malformed dump becomes a discarded value instead of throwing; without
    // a file, `dump` keeps its initial value.
    if (in) r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
}

// Returns the first match as a pointer into `dump`, valid only while `dump` lives unchanged, or
// null if no object has that path.
const nlohmann::json* dumpedObject(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

const char* lilyhopBinary() {
    return LILYHOP_BINARY;
}

}  // namespace test_support
