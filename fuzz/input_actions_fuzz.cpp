// Fuzzes the input-action asset format: a bad description is refused with a
// std::runtime_error, never a crash or another exception. The game's own
// action map is written as a seed into the first corpus folder.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/input/input_action_asset.h"
#include "engine/input/input_system.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::ifstream in(LILYHOP_ASSET_DIR "/input/FrogCtrl.json");
    std::stringstream map;
    map << in.rdbuf();
    fuzz::writeSeed(*argc, *argv, "frog_ctrl.json", map.str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::InputSystem input;
        auto asset = engine::InputActionAsset::fromJson(input, fuzz::textOf(data, size),
                                                        "fuzz.inputactions");
        for (auto* action : asset->actions()) (void)action;
    } catch (const std::runtime_error&) {
    }
    return 0;
}
