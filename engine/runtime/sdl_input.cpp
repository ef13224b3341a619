/*
 * Translates SDL events into key and pad-button transitions on an InputSystem, with handle() as
 * the entry point for events. Keys and plain pad buttons are looked up by name and passed straight
 * on, while d-pad buttons and the left stick both go through the pad's PadDirections, and the
 * changes it returns are sent on as d-pad presses and releases. Per-pad state is keyed by joystick
 * instance id and is dropped when the pad is added or removed. Separate static functions read a
 * mappings file and hand it to SDL, so that more pads can arrive as controllers.
 */
#include "engine/runtime/sdl_input.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/input_system.h"
#include "engine/input/pad_mapping_file.h"
#include "engine/prefs/durable_file.h"

namespace engine {

SdlInput::SdlInput() = default;

// SDL's controller subsystem must still be running here. WindowRun declares its SdlInput after its
// SdlSession, so the pads are closed before the session's destructor shuts SDL down.
SdlInput::~SdlInput() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

namespace {
// The names of the letter and digit keys: "a" to "z", then "0" to "9".
struct OneCharNames {
    char names[36][2];
};
// The `t{}` below zeroes the whole table, so the second char of a name is already its terminator.
// The table is static constant data, so pointers into it stay valid for the whole run.
constexpr OneCharNames kOneCharNames = [] {
    OneCharNames t{};
    for (int i = 0; i < 26; ++i) t.names[i][0] = static_cast<char>('a' + i);
    for (int i = 0; i < 10; ++i) t.names[26 + i][0] = static_cast<char>('0' + i);
    return t;
}();
}  // namespace

// SDL's codes for letters and for digits run in sequence, so the offset is the index: SDLK_c gives
// 2 and "c", SDLK_7 gives 26 + 7 = 33 and "7". The result points at static storage, so callers
// must not free it.
const char* SdlInput::keyName(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return kOneCharNames.names[key - SDLK_a];
    if (key >= SDLK_0 && key <= SDLK_9) return kOneCharNames.names[26 + (key - SDLK_0)];
    switch (key) {
        case SDLK_UP:
            return "upArrow";
        case SDLK_DOWN:
            return "downArrow";
        case SDLK_LEFT:
            return "leftArrow";
        case SDLK_RIGHT:
            return "rightArrow";
        case SDLK_SPACE:
            return "space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "enter";
        case SDLK_ESCAPE:
            return "escape";
        case SDLK_AC_BACK:
            return "acBack";
        case SDLK_TAB:
            return "tab";
        case SDLK_BACKSPACE:
            return "backspace";
        case SDLK_LSHIFT:
            return "leftShift";
        case SDLK_RSHIFT:
            return "rightShift";
        case SDLK_LCTRL:
            return "leftCtrl";
        case SDLK_RCTRL:
            return "rightCtrl";
        case SDLK_LALT:
            return "leftAlt";
        case SDLK_RALT:
            return "rightAlt";
        case SDLK_F1:
            return "f1";
        case SDLK_F2:
            return "f2";
        case SDLK_F3:
            return "f3";
        case SDLK_F4:
            return "f4";
        case SDLK_F5:
            return "f5";
        case SDLK_F6:
            return "f6";
        case SDLK_F7:
            return "f7";
        case SDLK_F8:
            return "f8";
        case SDLK_F9:
            return "f9";
        case SDLK_F10:
            return "f10";
        case SDLK_F11:
            return "f11";
        case SDLK_F12:
            return "f12";
        default:
            return nullptr;
    }
}

// SDL labels the face buttons as on an Xbox pad, while these names go by position: A is the south
// one. handle() tests the returned name with dpadDirectionOf to pick out the d-pad.
const char* SdlInput::padButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "dpad/up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "dpad/down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "dpad/left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "dpad/right";
        case SDL_CONTROLLER_BUTTON_START:
            return "start";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "select";
        case SDL_CONTROLLER_BUTTON_A:
            return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B:
            return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X:
            return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y:
            return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "rightShoulder";
        default:
            return nullptr;
    }
}

const char* SdlInput::familyOf(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return "DualShockGamepad";
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE:
            return "XInputController";
        default:
            return "Gamepad";
    }
}

int SdlInput::loadMappingsBeside(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "gamecontrollerdb.txt";
    // Capped and never blocking: the player's folder may hold anything.
    const auto read = readSmallFile(file, kMaxPadMappingFileBytes);
    // A missing file is ordinary and passes without a log line, while one that exists but can't be
    // read is logged. Both give -1; a file that was read but added nothing gives 0.
    if (read.status == SmallFileRead::Status::Missing) return -1;
    if (read.status != SmallFileRead::Status::Ok) {
        logEngine("gamepad mappings not read: " + read.error);
        return -1;
    }
    const PadMappingList list = parsePadMappings(read.contents, SDL_GetPlatform());
    // SDL returns 1 for a new mapping, 0 for one that updated an existing mapping and -1 for an
    // error, so updates are counted too.
    int added = 0;
    for (const std::string& mapping : list.mappings)
        if (SDL_GameControllerAddMapping(mapping.c_str()) >= 0) ++added;
    logEngine("gamepad mappings: " + describePadMappings(list, file.string()));
    return added;
}

// The caller must hold on to the future: one made by std::async waits in its destructor for the
// thread to end, so dropping it at once would hold the caller up for the whole read.
std::future<int> SdlInput::loadMappingsBesideInBackground(std::filesystem::path folder) {
#ifdef __EMSCRIPTEN__
    // The browser build has no threads (and the page keeps no such file).
    std::promise<int> done;
    // The load runs to its end here, so the future is ready when it is returned.
    done.set_value(loadMappingsBeside(folder));
    return done.get_future();
#else
    // The lambda owns the path, so the thread doesn't depend on anything of the caller's.
    return std::async(std::launch::async,
                      [folder = std::move(folder)] { return loadMappingsBeside(folder); });
#endif
}

void SdlInput::feedDirections(InputSystem& in, SDL_JoystickID id,
                              const std::vector<PadDirections::Change>& changes) {
    for (const auto& change : changes)
        in.gamepadButton(id, dpadControl(change.direction), change.down);
}

void SdlInput::reportUnknown(int deviceIndex) {
    char guid[64] = {0};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
    // A GUID describes a model of device rather than one unit, so a replugged joystick, or a
    // second one with the same GUID, is not reported again by this object.
    if (!reported_.insert(guid).second) return;
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    logEngine(
        std::string("gamepad not recognised: ") + (name ? name : "unnamed") + " (" + guid +
        "): add its mapping to gamecontrollerdb.txt beside the preferences, or name a mappings "
        "file in SDL_GAMECONTROLLERCONFIG_FILE");
}

// True means the event is of a kind handled here, even if it had no effect (a key without a name,
// a repeat, a pad that failed to open). WindowFrame then looks at the event no further.
bool SdlInput::handle(InputSystem& in, const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's auto-repeat sends more key-downs while a key is held; passed on, they
            // would look like new presses.
            if (e.key.repeat) return true;
            if (const char* name = keyName(e.key.keysym.sym)) {
                if (e.type == SDL_KEYDOWN) {
                    in.keyDown(name);
                } else {
                    in.keyUp(name);
                }
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // which = device index here.
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                logEngine(std::string("gamepad could not be opened: ") + SDL_GetError());
                return true;
            }
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            // For a pad that is already open SDL returns the same controller and raises its
            // reference count, so this extra open needs a close of its own.
            if (pads_.count(id)) {
                SDL_GameControllerClose(pad);  // already open (start-up and added event)
                return true;
            }
            pads_[id] = pad;
            // A pad starts with no direction held and its stick centred, whatever was stored under
            // this id before.
            directions_.erase(id);
            sticks_.erase(id);
            in.gamepadAdded(id, familyOf(SDL_GameControllerGetType(pad)));
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // which = instance id here.
            auto it = pads_.find(e.cdevice.which);
            if (it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            directions_.erase(e.cdevice.which);
            sticks_.erase(e.cdevice.which);
            in.gamepadRemoved(e.cdevice.which);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (const char* name = padButtonName(e.cbutton.button)) {
                // The d-pad and the stick of one pad share a PadDirections, made on first use by
                // operator[], so the two sources are combined before the input system sees them.
                if (auto direction = dpadDirectionOf(name)) {
                    feedDirections(in, e.cbutton.which,
                                   directions_[e.cbutton.which].button(*direction, down));
                } else {
                    in.gamepadButton(e.cbutton.which, name, down);
                }
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = e.caxis.axis;
            if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
            // An event carries one axis, so the other keeps its last value, or 0 if it has not
            // moved yet. x and y are references into the map, so assigning to them stores the new
            // position.
            auto& [x, y] = sticks_[e.caxis.which];
            // Axis values run from -32768 to 32767: the lowest divides to just below -1 and is
            // clamped, and the highest gives exactly 1.
            const float value = std::max(-1.0f, e.caxis.value / 32767.0f);
            if (axis == SDL_CONTROLLER_AXIS_LEFTX)
                x = value;
            else
                y = -value;  // SDL's y grows downwards
            feedDirections(in, e.caxis.which, directions_[e.caxis.which].stick(x, y));
            return true;
        }
        case SDL_JOYDEVICEADDED: {
            // which = device index; pads SDL can map arrive as controllers too.
            if (!SDL_IsGameController(e.jdevice.which)) reportUnknown(e.jdevice.which);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
