// The lilyhop executable end to end: headless runs, dumps, screenshots, asset checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

struct RunResult {
    int code;
    std::string out;
};

RunResult run(const std::string& args) {
    std::string cmd = std::string(LILYHOP_BINARY) + " " + args + " 2>&1";
    RunResult r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) r.out += buf;
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::filesystem::path temp(const std::string& name) {
    return std::filesystem::path(testing::TempDir()) / name;
}

}  // namespace

TEST(ExecutableTest, VersionHelpAndBadOptions) {
    EXPECT_EQ(run("--version").out.rfind("lilyhop ", 0), 0u);
    EXPECT_NE(run("--help").out.find("--headless"), std::string::npos);
    EXPECT_EQ(run("--bogus").code, 2);
}

TEST(ExecutableTest, ShippedAssetsAreValid) {
    RunResult r = run("--check-assets");
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST(ExecutableTest, HeadlessDemoRunWritesDumpAndScreenshot) {
    auto dump = temp("demo_dump.json"), shot = temp("demo.png"), script = temp("demo_script.txt");
    std::ofstream(script) << "0.5 click Canvas/Quiet\n0.6 key downArrow\n";
    RunResult r = run("--headless --scene Demo --seconds 1 --trace --script " + script.string() + " --dump " +
                dump.string() + " --screenshot " + shot.string());
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("scene loaded Demo"), std::string::npos);
    std::ifstream in(dump);
    nlohmann::json doc = nlohmann::json::parse(in);
    EXPECT_EQ(doc["scene"], "Demo");
    bool sawStar = false;
    for (const auto& o : doc["objects"]) sawStar |= o["path"] == "Star";
    EXPECT_TRUE(sawStar);
    std::ifstream png(shot, std::ios::binary);
    char sig[8] = {};
    png.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

TEST(ExecutableTest, BadSceneNamesAndScriptsFailClearly) {
    RunResult escape = run("--headless --scene ../../etc/passwd --seconds 0.1");
    EXPECT_EQ(escape.code, 3);
    EXPECT_NE(escape.out.find("not a scene name"), std::string::npos) << escape.out;
    RunResult missing = run("--headless --scene NoSuchScene --seconds 0.1");
    EXPECT_EQ(missing.code, 3);
    auto script = temp("bad_script.txt");
    std::ofstream(script) << "1 dance\n";
    RunResult bad = run("--headless --scene Demo --seconds 0.1 --script " + script.string());
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.out.find(":1: unknown action dance"), std::string::npos) << bad.out;
}
