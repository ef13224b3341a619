// The shared scratch folders: two test processes that name their files
// alike (two checkouts, or ctest -j) each get a folder of their own under the
// system temporary folder, and nothing is left behind.
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/run_lilyhop.h"

namespace fs = std::filesystem;

namespace {

// Run by the test below in child processes (LILYHOP_FOLDER_PROBE set): writes
// a file by a fixed name into the test's folder, waits for the other child to
// do the same, and says whether it still reads its own file.
TEST(TempFolderProbe, WritesAFixedNameAndReadsItBack) {
    if (!std::getenv("LILYHOP_FOLDER_PROBE")) GTEST_SKIP() << "run by TestFolder tests";
    const fs::path file = test_support::testFolder() / "run_dump.json";
    std::ofstream(file) << ::getpid();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int read = 0;
    std::ifstream(file) >> read;
    std::printf("folder %s %s\n", test_support::testFolder().c_str(),
                read == ::getpid() ? "own" : "clash");
}

TEST(TestFolder, TwoProcessesUsingTheSameFileNamesDoNotShareAFileAndLeaveNothing) {
    const std::string probe = "LILYHOP_FOLDER_PROBE=1 " +
                              fs::read_symlink("/proc/self/exe").string() +
                              " --gtest_filter=TempFolderProbe.*";
    test_support::LilyhopRun runs[2];
    std::thread other([&] { runs[1] = test_support::runCommand(probe); });
    runs[0] = test_support::runCommand(probe);
    other.join();
    std::string folders[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(runs[i].code, 0) << runs[i].out;
        const auto at = runs[i].out.find("folder ");
        ASSERT_NE(at, std::string::npos) << runs[i].out;
        const auto end = runs[i].out.find(' ', at + 7);
        folders[i] = runs[i].out.substr(at + 7, end - at - 7);
        EXPECT_EQ(runs[i].out.find(" clash"), std::string::npos) << runs[i].out;
        EXPECT_EQ(fs::path(folders[i]).parent_path(), fs::temp_directory_path()) << folders[i];
        EXPECT_FALSE(fs::exists(folders[i])) << "removed when the test ended: " << folders[i];
    }
    EXPECT_NE(folders[0], folders[1]);
}

TEST(TestFolder, IsTheSameFolderThroughATestAndATempFolderIsRemovedWithItsContents) {
    const fs::path& folder = test_support::testFolder();
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(&folder, &test_support::testFolder());
    fs::path kept;
    {
        test_support::TempFolder own("check");
        kept = own.path();
        EXPECT_NE(kept, folder);
        fs::create_directories(own / "deep" / "er");
        own.write("deep/er/file.txt", "text");
        EXPECT_EQ(own.entries(), std::vector<std::string>{"deep"});
        // As the write-failure tests leave it.
        fs::permissions(own.path(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_FALSE(fs::exists(kept)) << "also when made read-only";
}

}  // namespace
