#pragma once
// An assets folder for tests that run the executable (--assets) or a world
// on the shipped content plus a few fixture scenes: the chosen folders of the
// shipped assets linked in, and a scenes folder linking every shipped scene
// and every scene of a fixture folder. Settings and other files the test
// writes itself go beside them. Removed with the object.
#include <filesystem>
#include <initializer_list>

#include "tests/support/temp_folder.h"

namespace test_support {

class LinkedAssets {
  public:
    // `shippedParts`: folders of assets/ to link ("sprites", "templates", ...);
    // `fixtureScenes`: a folder of scene files to add to the shipped scenes.
    LinkedAssets(std::initializer_list<const char*> shippedParts,
                 const std::filesystem::path& fixtureScenes);

    const std::filesystem::path& root() const { return dir_.path(); }
    const TempFolder& folder() const { return dir_; }

    // The shipped assets folder.
    static std::filesystem::path shipped();

  private:
    TempFolder dir_{"assets"};
};

}  // namespace test_support
