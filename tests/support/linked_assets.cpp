/*
 * Assembles a temporary assets folder from symbolic links, so nothing shipped is copied.
 */
#include "tests/support/linked_assets.h"

namespace test_support {

namespace fs = std::filesystem;

LinkedAssets::LinkedAssets(std::initializer_list<const char*> shippedParts,
                           const fs::path& fixtureScenes) {
    const fs::path from = shipped();
    for (const char* part : shippedParts) fs::create_directory_symlink(from / part, dir_ / part);
    // A real folder, since it mixes links from two sources; "scenes" must therefore not be among
    // `shippedParts`. A fixture scene named like a shipped one makes create_symlink throw.
    fs::create_directory(dir_ / "scenes");
    for (const fs::path& scenes : {from / "scenes", fixtureScenes})
        for (const auto& e : fs::directory_iterator(scenes))
            fs::create_symlink(e.path(), dir_ / "scenes" / e.path().filename());
}

fs::path LinkedAssets::shipped() {
    return LILYHOP_ASSET_DIR;
}

}  // namespace test_support
