// Opening an outside link on the Linux desktop: with no xdg-open on PATH
// nothing can open it, and the open says so instead of reporting success.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/session.h"
#include "engine/runtime/app_control.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

#if defined(__linux__) && !defined(__ANDROID__)
TEST(OpenLink, WithoutXdgOpenOnPathNothingOpensAndTheOpenSaysSo) {
    prefs_test::TempFolder empty;
    const char* before = std::getenv("PATH");
    const std::string saved = before ? before : "";
    // PATH of an empty folder, one with xdg-open not executable, and none at all.
    prefs_test::writeText(empty / "xdg-open", "#!/bin/sh\nexit 0\n");
    for (const std::string& path :
         {empty.path().string(), std::string(":") + "/nonexistent", std::string()}) {
        setenv("PATH", path.c_str(), 1);
        prefs_test::LogCapture log;
        engine::Session session;
        engine::setUrlOpeningEnabled(session, true);
        EXPECT_FALSE(engine::openUrl(session, "https://lilyhop.example.org/privacy")) << path;
        EXPECT_EQ(log.count("no xdg-open on PATH"), 1) << path;
    }
    setenv("PATH", saved.c_str(), 1);
}
#endif

}  // namespace
