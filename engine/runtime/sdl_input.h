#pragma once
// Turns SDL keyboard and game-controller events into the input system's
// device transitions. Pads are known by their SDL instance id: the added event
// carries a device index (opened here), the removed and remapped events an
// instance id, so pulling and plugging pads mid-game keeps working.
// The left stick works as the d-pad (stick_dpad.h: a dead zone, one press per
// push); a joystick SDL has no mapping for is reported once in the log.
#include <SDL.h>

#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <string>

#include "engine/input/stick_dpad.h"

namespace engine {

class InputSystem;

class SdlInput {
  public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Feeds the event to `input` (the world's) if it is a key or pad event;
    // returns true if it was one.
    bool handle(InputSystem& input, const SDL_Event& event);

    // Our control name for an SDL key; nullptr for keys the game does not use.
    static const char* keyName(SDL_Keycode key);
    // Our control name for an SDL controller button; nullptr if unused.
    static const char* padButtonName(Uint8 button);
    // The pad family of an SDL controller type ("DualShockGamepad", ...).
    static const char* familyOf(SDL_GameControllerType type);

    // Adds the pad mappings of `folder`/gamecontrollerdb.txt (the community
    // mappings file, one SDL mapping a line; pad_mapping_file.h: capped, bad
    // lines counted and skipped) when that file exists, and logs one line:
    // how many it added and what it skipped. Only a regular file is read. SDL
    // itself reads the file named by the environment variable
    // SDL_GAMECONTROLLERCONFIG_FILE and the mappings in
    // SDL_GAMECONTROLLERCONFIG when it starts. Returns the mappings added, or
    // -1 when there is no such file or it cannot be read.
    static int loadMappingsBeside(const std::filesystem::path& folder);
    // The same on a thread of its own, so the file never holds up the first
    // picture; a pad that a new mapping makes known is announced by SDL as a
    // plugged-in one is.
    static std::future<int> loadMappingsBesideInBackground(std::filesystem::path folder);

  private:
    void feedDirections(InputSystem& input, SDL_JoystickID id,
                        const std::vector<PadDirections::Change>& changes);
    void reportUnknown(int deviceIndex);

    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_JoystickID, PadDirections> directions_;
    std::map<SDL_JoystickID, std::pair<float, float>> sticks_;
    std::set<std::string> reported_;  // joystick GUIDs already reported unknown
};

}  // namespace engine
