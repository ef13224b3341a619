// Input-action descriptions that once escaped as JSON exceptions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/input/input_action_asset.h"
#include "engine/input/input_system.h"

namespace {

TEST(HostileActionAsset, TooLargeNumbersAndDeepNestingAreMalformedJson) {
    // 1e400 is beyond the largest double, about 1.8e308, and the second text nests 100000 arrays.
    // An exception of a type not derived from std::runtime_error would escape the catch below and
    // fail the test.
    const std::string cases[] = {
        R"({"name": "A", "maps": [], "x": 1e400})",
        R"({"name": "A", "maps": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    engine::InputSystem input;
    for (const std::string& text : cases) {
        try {
            engine::InputActionAsset::fromJson(input, text, "bad.inputactions");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Searching backwards from position 0 can match only at the very start, so the message
            // must begin with the file name.
            EXPECT_EQ(std::string(e.what()).rfind("bad.inputactions: malformed JSON", 0), 0u)
                << e.what();
        }
    }
}

}  // namespace
