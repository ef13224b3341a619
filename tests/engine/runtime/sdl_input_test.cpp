// SDL events into the input system, without a display or a real pad.
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/runtime/sdl_input.h"

using namespace engine;

TEST(SdlInputTest, KeysAndPadButtonsMapToControlNames) {
    EXPECT_STREQ(SdlInput::keyName(SDLK_w), "w");
    EXPECT_STREQ(SdlInput::keyName(SDLK_UP), "upArrow");
    EXPECT_STREQ(SdlInput::keyName(SDLK_KP_ENTER), "enter");
    EXPECT_STREQ(SdlInput::keyName(SDLK_7), "7");
    EXPECT_EQ(SdlInput::keyName(SDLK_PRINTSCREEN), nullptr);
    EXPECT_STREQ(SdlInput::padButtonName(SDL_CONTROLLER_BUTTON_DPAD_UP), "dpad/up");
    EXPECT_STREQ(SdlInput::padButtonName(SDL_CONTROLLER_BUTTON_A), "buttonSouth");
    EXPECT_STREQ(SdlInput::familyOf(SDL_CONTROLLER_TYPE_PS4), "DualShockGamepad");
    EXPECT_STREQ(SdlInput::familyOf(SDL_CONTROLLER_TYPE_XBOXONE), "XInputController");
    EXPECT_STREQ(SdlInput::familyOf(SDL_CONTROLLER_TYPE_UNKNOWN), "Gamepad");
}

TEST(SdlInputTest, KeyRepeatIsNotAPressAndAnUnknownPadLeavingIsHarmless) {
    inputSystem().reset();
    SdlInput input;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_p;
    ASSERT_TRUE(input.handle(e));
    inputSystem().update();
    EXPECT_TRUE(inputSystem().keyPressedThisFrame("p"));
    e.key.repeat = 1;  // held: the system sends repeats
    input.handle(e);
    inputSystem().update();
    EXPECT_FALSE(inputSystem().keyPressedThisFrame("p"));
    EXPECT_TRUE(inputSystem().keyHeld("p"));

    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    gone.cdevice.which = 42;  // an instance id never added
    EXPECT_TRUE(input.handle(gone));
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    press.cbutton.which = 42;
    press.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    EXPECT_TRUE(input.handle(press));
    inputSystem().update();
    EXPECT_FALSE(inputSystem().anyGamepadButtonPressedThisFrame("start"));
    inputSystem().reset();
}
