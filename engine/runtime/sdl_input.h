#pragma once
// Turns SDL keyboard and game-controller events into the input system's
// device transitions. Pads are known by their SDL instance id: the added event
// carries a device index (opened here), the removed and remapped events an
// instance id, so pulling and plugging pads mid-game keeps working.
#include <SDL.h>

#include <map>

namespace engine {

class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Feeds the event to the input system if it is a key or pad event;
    // returns true if it was one.
    bool handle(const SDL_Event& event);

    // Our control name for an SDL key; nullptr for keys the game does not use.
    static const char* keyName(SDL_Keycode key);
    // Our control name for an SDL controller button; nullptr if unused.
    static const char* padButtonName(Uint8 button);
    // The pad family of an SDL controller type ("DualShockGamepad", ...).
    static const char* familyOf(SDL_GameControllerType type);

private:
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace engine
