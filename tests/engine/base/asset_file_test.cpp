// Asset files read whole through the one reader, and the folder listing.
#include "engine/base/asset_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Emptying the folder first matters for the pipe below: mkfifo fails when the name already exists
// from an earlier run.
fs::path scratch(const std::string& name) {
    fs::path dir = test_support::testFolder() / ("asset_file_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(AssetFile, ReadsWholeFilesAndRefusesWhatIsNotAnAsset) {
    const fs::path dir = scratch("read");
    // The length is given because the text holds a NUL: 15 bytes of JSON, the NUL and 4 of "tail"
    // make 20. Without it the string would end after 15.
    const std::string content("{\"objects\": []}\0tail", 20);
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // read.
    std::ofstream(dir / "scene.json", std::ios::binary) << content;
    {
        std::ofstream big(dir / "big.json", std::ios::binary);
        // One byte over the limit, the smallest size that must be refused.
        big << std::string(kMaxAssetFileBytes + 1, ' ');
    }
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    struct Case {
        const char* name;
        bool ok;
        const char* error;
    } cases[] = {
        {"scene.json", true, ""},
        {"missing.json", false, "cannot be read"},
        {"big.json", false, "larger than"},
        {"pipe.json", false, "not a regular file"},  // would block if opened
        {"", false, "not a regular file"},           // the folder itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Joining an empty name yields the folder's own path, which is how the last case reaches a
        // directory.
        const fs::path file = dir / c.name;
        AssetFileRead r = readAssetFile(file);
        EXPECT_EQ(r.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(r.bytes, content);  // every byte, NULs too
        } else {
            // A refusal must name the file as well as the reason.
            EXPECT_NE(r.error.find(file.string()), std::string::npos) << r.error;
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        }
    }
}

TEST(AssetFile, ListsRegularFilesOfOneKindInNameOrder) {
    const fs::path dir = scratch("list");
    // Created out of order, so the sorted result cannot come from creation order.
    for (const char* name : {"b.json", "a.json", "notes.txt"}) std::ofstream(dir / name) << "{}";
    fs::create_directories(dir / "c.json");  // a folder named like a file
    const auto files = listAssetFiles(dir, ".json");
    // Excludes notes.txt by its ending and the c.json folder by its kind.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename(), "a.json");
    EXPECT_EQ(files[1].filename(), "b.json");
    // A missing folder gives an empty list, not an exception.
    EXPECT_TRUE(listAssetFiles(dir / "none", ".json").empty());
}
