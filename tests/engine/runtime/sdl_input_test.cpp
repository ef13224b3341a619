// SDL events into the input system, without a display or a real pad.
#include "engine/runtime/sdl_input.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/input/input_system.h"
#include "engine/input/pad_mapping_file.h"
#include "tests/support/temp_folder.h"

using namespace engine;

TEST(SdlInputTest, KeysAndPadButtonsMapToControlNames) {
    EXPECT_STREQ(SdlInput::keyName(SDLK_w), "w");
    EXPECT_STREQ(SdlInput::keyName(SDLK_UP), "upArrow");
    EXPECT_STREQ(SdlInput::keyName(SDLK_KP_ENTER), "enter");
    EXPECT_STREQ(SdlInput::keyName(SDLK_7), "7");
    for (auto [key, name] : {std::pair{SDLK_a, "a"}, {SDLK_z, "z"}, {SDLK_0, "0"}, {SDLK_9, "9"}})
        EXPECT_STREQ(SdlInput::keyName(key), name);
    EXPECT_EQ(SdlInput::keyName(SDLK_PRINTSCREEN), nullptr);
    EXPECT_STREQ(SdlInput::padButtonName(SDL_CONTROLLER_BUTTON_DPAD_UP), "dpad/up");
    EXPECT_STREQ(SdlInput::padButtonName(SDL_CONTROLLER_BUTTON_A), "buttonSouth");
    EXPECT_STREQ(SdlInput::familyOf(SDL_CONTROLLER_TYPE_PS4), "DualShockGamepad");
    EXPECT_STREQ(SdlInput::familyOf(SDL_CONTROLLER_TYPE_XBOXONE), "XInputController");
    EXPECT_STREQ(SdlInput::familyOf(SDL_CONTROLLER_TYPE_UNKNOWN), "Gamepad");
}

TEST(SdlInputTest, KeyRepeatIsNotAPressAndAnUnknownPadLeavingIsHarmless) {
    engine::InputSystem in;
    SdlInput input;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_p;
    ASSERT_TRUE(input.handle(in, e));
    in.update();
    EXPECT_TRUE(in.keyPressedThisFrame("p"));
    e.key.repeat = 1;  // held: the system sends repeats
    input.handle(in, e);
    in.update();
    EXPECT_FALSE(in.keyPressedThisFrame("p"));
    EXPECT_TRUE(in.keyHeld("p"));

    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    gone.cdevice.which = 42;  // an instance id never added
    EXPECT_TRUE(input.handle(in, gone));
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    press.cbutton.which = 42;
    press.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    EXPECT_TRUE(input.handle(in, press));
    in.update();
    EXPECT_FALSE(in.anyGamepadButtonPressedThisFrame("start"));
}

TEST(SdlInputTest, TheLeftStickWorksTheDpadOncePerPushBesideTheDpadButtons) {
    engine::InputSystem in;
    in.gamepadAdded(7, "Gamepad");  // as an opened controller would be
    SdlInput input;
    auto axis = [&](Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = 7;
        e.caxis.axis = which;
        e.caxis.value = value;
        EXPECT_TRUE(input.handle(in, e));
        in.update();
    };
    axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);  // SDL's y grows downwards: this is up
    EXPECT_TRUE(in.anyGamepadButtonPressedThisFrame("dpad/up"));
    axis(SDL_CONTROLLER_AXIS_LEFTY, -20000);  // still held: no second press
    EXPECT_FALSE(in.anyGamepadButtonPressedThisFrame("dpad/up"));
    EXPECT_TRUE(in.gamepadButtonHeld(7, "dpad/up"));
    axis(SDL_CONTROLLER_AXIS_RIGHTX, 30000);  // the right stick is not the d-pad
    axis(SDL_CONTROLLER_AXIS_LEFTY, -5000);
    EXPECT_FALSE(in.gamepadButtonHeld(7, "dpad/up"));

    // The d-pad button and the stick hold the same direction together.
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.which = 7;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    input.handle(in, button);
    axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    button.type = SDL_CONTROLLERBUTTONUP;
    input.handle(in, button);
    in.update();
    EXPECT_TRUE(in.gamepadButtonHeld(7, "dpad/left"));
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_FALSE(in.gamepadButtonHeld(7, "dpad/left"));
}

TEST(SdlInputTest, AMappingsFileBesideTheUserDataIsLoadedWhenThere) {
    auto dir = test_support::testFolder() / "pad_mappings";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EXPECT_EQ(SdlInput::loadMappingsBeside(dir), -1);  // no file: nothing to do
    std::ofstream(dir / "gamecontrollerdb.txt")
        << "# a comment line\n"
           "03000000aaaa0000bbbb000000000000,Pond "
           "Pad,a:b0,b:b1,x:b2,y:b3,start:b7,dpup:h0.1,dpdown:h0.4,"
           "dpleft:h0.8,dpright:h0.2,leftx:a0,lefty:a1,platform:Linux,\n";
    EXPECT_EQ(SdlInput::loadMappingsBeside(dir), 1);

    // A pipe in its place is not opened (it would block the start), nor is a
    // file past the size limit read; neither stops the game.
    std::filesystem::remove(dir / "gamecontrollerdb.txt");
    ASSERT_EQ(::mkfifo((dir / "gamecontrollerdb.txt").c_str(), 0600), 0);
    EXPECT_EQ(SdlInput::loadMappingsBeside(dir), -1);
    std::filesystem::remove(dir / "gamecontrollerdb.txt");
    std::ofstream(dir / "gamecontrollerdb.txt") << "#";
    std::filesystem::resize_file(dir / "gamecontrollerdb.txt", engine::kMaxPadMappingFileBytes + 1);
    EXPECT_EQ(SdlInput::loadMappingsBeside(dir), -1);
    // Read on a thread of its own, with the same answer.
    std::filesystem::remove(dir / "gamecontrollerdb.txt");
    std::ofstream(dir / "gamecontrollerdb.txt")
        << "03000000aaaa0000bbbb000000000001,Pond Pad Two,a:b0,platform:Linux,\nbroken\n";
    EXPECT_EQ(SdlInput::loadMappingsBesideInBackground(dir).get(), 1);
}
