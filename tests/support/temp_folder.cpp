#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace test_support {

namespace fs = std::filesystem;

namespace {

fs::path makeFolder(std::string_view label) {
    std::string name = "lilyhop-" + std::string(label) + "-XXXXXX";
    for (char& c : name)
        if (c == '/') c = '_';
    std::string tmpl = (fs::temp_directory_path() / name).string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed for " + tmpl);
    return tmpl;
}

void removeFolder(const fs::path& path) {
    if (path.empty()) return;
    std::error_code ec;
    // A test may have taken away the owner's rights to see a write fail.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
}

// The folder of the running test, removed by the listener when it ends, and
// the one asked for outside any test, removed at exit.
struct TestFolders {
    std::mutex lock;
    std::unique_ptr<TempFolder> current, process;
    bool listening = false;
};
TestFolders& testFolders() {
    static TestFolders folders;
    return folders;
}

class RemoveAtTestEnd : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        TestFolders& f = testFolders();
        std::lock_guard<std::mutex> hold(f.lock);
        f.current.reset();
    }
};

}  // namespace

TempFolder::TempFolder(std::string_view label) : path_(makeFolder(label)), owner_(::getpid()) {}

TempFolder::~TempFolder() {
    if (::getpid() == owner_) removeFolder(path_);  // not from a forked child's exit
}

fs::path TempFolder::write(const fs::path& name, std::string_view text) const {
    const fs::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::vector<std::string> TempFolder::entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

const fs::path& testFolder() {
    TestFolders& f = testFolders();
    std::lock_guard<std::mutex> hold(f.lock);
    if (!f.listening) {
        // The listeners list owns what it is given.
        ::testing::UnitTest::GetInstance()->listeners().Append(new RemoveAtTestEnd);
        f.listening = true;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::unique_ptr<TempFolder>& folder = test ? f.current : f.process;
    if (!folder)
        folder = std::make_unique<TempFolder>(
            test ? std::string(test->test_suite_name()) + "." + test->name() : "process");
    return folder->path();
}

}  // namespace test_support
