#pragma once
// The game's input action maps, loaded from the shipped assets when the test
// program starts, as the asset layer loads them when the game starts.
#include "engine/input/input_action_library.h"

namespace lilyhop_test {

inline const bool kGameInputMapsLoaded = [] {
    engine::loadInputActionsFolder(LILYHOP_ASSET_DIR "/input");
    return true;
}();

}  // namespace lilyhop_test
