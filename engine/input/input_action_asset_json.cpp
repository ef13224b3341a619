// Loading an InputActionAsset from JSON text: validate everything into plain
// descriptions first, then build the asset, so a bad file never leaves a
// half-built asset registered.
#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/json_depth.h"
#include "engine/input/binding_path.h"
#include "engine/input/control_names.h"
#include "engine/input/input_action_asset.h"

namespace engine {
namespace {

using nlohmann::json;

struct ActionDesc {
    std::string name;
    std::string id;
};

struct MapDesc {
    std::string name;
    std::string id;
    std::vector<ActionDesc> actions;
    std::vector<InputBinding> bindings;
};

struct AssetDesc {
    std::string name;
    std::vector<MapDesc> maps;
    std::vector<ControlScheme> schemes;
};

// Being [[noreturn]], it lets callers carry on after a failed check with no return of their own.
// Messages read like "a.json: maps[0]: 'name' must not be empty".
[[noreturn]] void fail(const std::string& where, const std::string& why) {
    throw std::runtime_error(where + ": " + why);
}

void requireObject(const json& value, const std::string& where) {
    if (!value.is_object())
        fail(where, std::string("expected an object, got ") + value.type_name());
}

// Refuses keys outside the list instead of skipping them: a misspelt optional key such as
// "bindngs" would otherwise look absent and quietly load as an empty list.
void checkKeys(const json& object, std::initializer_list<std::string_view> allowed,
               const std::string& where) {
    for (const auto& item : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
            fail(where, "unknown key '" + item.key() + "'");
        }
    }
}

// An absent optional key gives the same result as an empty string, so callers can't tell the two
// apart. A key that is present must hold a string even when optional; null is refused as well.
std::string stringField(const json& object, const char* key, const std::string& where,
                        bool required) {
    const auto it = object.find(key);
    if (it == object.end()) {
        if (required) fail(where, std::string("missing '") + key + "'");
        return {};
    }
    if (!it->is_string()) {
        fail(where, std::string("'") + key + "' must be a string, got " + it->type_name());
    }
    return it->get<std::string>();
}

bool boolField(const json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) {
        fail(where, std::string("'") + key + "' must be true or false, got " + it->type_name());
    }
    return it->get<bool>();
}

// The array under `key`, or an empty array when the key is absent.
const json& arrayField(const json& object, const char* key, const std::string& where,
                       bool required) {
    // A static empty array, so that the absent case can also return a reference that stays valid.
    // Otherwise the reference points into `object`, which must outlive its use.
    static const json kEmpty = json::array();
    const auto it = object.find(key);
    if (it == object.end()) {
        if (required) fail(where, std::string("missing '") + key + "'");
        return kEmpty;
    }
    if (!it->is_array()) {
        fail(where, std::string("'") + key + "' must be an array, got " + it->type_name());
    }
    return *it;
}

// "maps[2]" plus the element's name when it has a readable one.
std::string label(const std::string& parent, const char* list, std::size_t index,
                  const json& element) {
    // With parent "a.json", list "maps", index 2 and name "Frog" this gives "a.json: maps[2]
    // 'Frog'". It runs before the element is checked, so a non-object or a name of the wrong type
    // just leaves the name out and the parser reports the problem.
    std::string result = parent + ": " + list + "[" + std::to_string(index) + "]";
    if (element.is_object()) {
        const auto name = element.find("name");
        if (name != element.end() && name->is_string() && !name->get<std::string>().empty()) {
            result += " '" + name->get<std::string>() + "'";
        }
    }
    return result;
}

// Lets files carry the key as long as it has no content: absent and "" both pass, while other text
// fails rather than being ignored.
void requireEmpty(const json& object, const char* key, const std::string& where) {
    const std::string value = stringField(object, key, where, false);
    if (!value.empty()) fail(where, std::string("'") + key + "' '" + value + "' is not supported");
}

// Cuts at ';', trims spaces and drops empty parts: "Pad; Keys;" gives "Pad" and "Keys". Only the
// space character is trimmed, not tabs.
std::vector<std::string> splitGroups(const std::string& text) {
    std::vector<std::string> groups;
    std::size_t start = 0;
    // `start` may equal the size, which handles an empty text or a trailing ';' as one last empty
    // part. With no ';' left, `end` is the size and the next `start` lies one past it, ending the
    // loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        std::string part = text.substr(start, end - start);
        part.erase(0, part.find_first_not_of(' '));
        // For a part of spaces only, the erase above has removed everything, find_last_not_of
        // returns npos, and npos + 1 wraps to 0, so this erases from 0 in an empty string.
        part.erase(part.find_last_not_of(' ') + 1);
        if (!part.empty()) groups.push_back(std::move(part));
        start = end + 1;
    }
    return groups;
}

ActionDesc parseAction(const json& value, const std::string& where) {
    requireObject(value, where);
    checkKeys(value, {"name", "type", "id", "expectedControlType", "processors", "interactions"},
              where);
    ActionDesc action{stringField(value, "name", where, true),
                      stringField(value, "id", where, false)};
    if (action.name.empty()) fail(where, "'name' must not be empty");
    if (action.name.find('/') != std::string::npos) {
        fail(where, "action name '" + action.name + "' must not contain '/'");
    }
    // A missing type counts as 'Button', but a type that is present and empty fails the next
    // check; stringField alone would make the two look alike.
    const std::string type =
        value.contains("type") ? stringField(value, "type", where, true) : std::string("Button");
    if (type != "Button") fail(where, "type '" + type + "' is not supported (only 'Button')");
    const std::string expected = stringField(value, "expectedControlType", where, false);
    if (!expected.empty() && expected != "Button") {
        fail(where, "expectedControlType '" + expected + "' is not supported (only 'Button')");
    }
    requireEmpty(value, "processors", where);
    requireEmpty(value, "interactions", where);
    return action;
}

InputBinding parseBinding(const json& value, const MapDesc& map, const std::string& where) {
    requireObject(value, where);
    checkKeys(value,
              {"name", "id", "path", "interactions", "processors", "groups", "action",
               "isComposite", "isPartOfComposite"},
              where);
    InputBinding binding;
    binding.name = stringField(value, "name", where, false);
    binding.id = stringField(value, "id", where, false);
    binding.path = stringField(value, "path", where, true);
    // parseBindingPath signals a bad path with std::invalid_argument; it is turned into the same
    // runtime_error as the other failures, with the position in the file added.
    try {
        binding.parsedPath = parseBindingPath(binding.path);
    } catch (const std::invalid_argument& e) {
        fail(where, e.what());
    }
    binding.groups = splitGroups(stringField(value, "groups", where, false));
    binding.action = stringField(value, "action", where, true);
    const bool known = std::any_of(map.actions.begin(), map.actions.end(),
                                   [&](const ActionDesc& a) { return a.name == binding.action; });
    if (!known) fail(where, "action '" + binding.action + "' is not in map '" + map.name + "'");
    requireEmpty(value, "processors", where);
    requireEmpty(value, "interactions", where);
    if (boolField(value, "isComposite", where) || boolField(value, "isPartOfComposite", where)) {
        fail(where, "composite bindings are not supported");
    }
    return binding;
}

// Actions are parsed before bindings whatever their order in the text, because parseBinding checks
// against map.actions. With no "actions" key, a binding can't find its action and the map fails.
MapDesc parseMap(const json& value, const std::string& where) {
    requireObject(value, where);
    checkKeys(value, {"name", "id", "actions", "bindings"}, where);
    MapDesc map{
        stringField(value, "name", where, true), stringField(value, "id", where, false), {}, {}};
    if (map.name.empty()) fail(where, "'name' must not be empty");
    const json& actions = arrayField(value, "actions", where, false);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const std::string at = label(where, "actions", i, actions[i]);
        ActionDesc action = parseAction(actions[i], at);
        // Names must be unique within the map, as bindings find their action by name alone.
        for (const auto& earlier : map.actions) {
            if (earlier.name == action.name) fail(at, "duplicate action '" + action.name + "'");
        }
        map.actions.push_back(std::move(action));
    }
    const json& bindings = arrayField(value, "bindings", where, false);
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        map.bindings.push_back(
            parseBinding(bindings[i], map, label(where, "bindings", i, bindings[i])));
    }
    return map;
}

// "<Keyboard>", "<Gamepad>" or "<Family>" for a known pad family.
bool isDevicePath(const std::string& path) {
    // The length test comes first: it keeps front() and back() off an empty string and leaves at
    // least one character between the brackets. "<Keyboard>" has 10 characters, so substr(1, 8)
    // yields "Keyboard".
    if (path.size() < 3 || path.front() != '<' || path.back() != '>') return false;
    const std::string_view layout = std::string_view(path).substr(1, path.size() - 2);
    return layout == kKeyboardLayout || isGamepadLayout(layout);
}

ControlScheme parseScheme(const json& value, const std::string& where) {
    requireObject(value, where);
    checkKeys(value, {"name", "bindingGroup", "devices"}, where);
    ControlScheme scheme{stringField(value, "name", where, true),
                         stringField(value, "bindingGroup", where, false),
                         {}};
    if (scheme.name.empty()) fail(where, "'name' must not be empty");
    const json& devices = arrayField(value, "devices", where, false);
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const std::string at = where + ": devices[" + std::to_string(i) + "]";
        requireObject(devices[i], at);
        checkKeys(devices[i], {"devicePath", "isOptional"}, at);
        ControlSchemeDevice device{stringField(devices[i], "devicePath", at, true),
                                   boolField(devices[i], "isOptional", at)};
        if (!isDevicePath(device.devicePath)) {
            fail(at,
                 "devicePath '" + device.devicePath + "' is not '<Layout>' with a known layout");
        }
        scheme.devices.push_back(std::move(device));
    }
    return scheme;
}

// Works from the outside in: depth, syntax, top-level keys, then maps and schemes in file order.
// The first problem throws, and the partly filled description is discarded with the stack frame.
AssetDesc parseAsset(std::string_view text, const std::string& where) {
    json root;
    // Measured on the raw text before parsing, so an over-deep document is refused without
    // building its tree.
    if (jsonNestingDepth(text) > kMaxJsonNesting)
        fail(where, "malformed JSON: nested more than " + std::to_string(kMaxJsonNesting) +
                        " levels deep");
    try {
        // The library's own exception types are not std::runtime_error, so they are rewrapped to
        // keep one error type for callers.
        root = json::parse(text);
    } catch (const json::exception& e) {  // bad syntax, or a number too large (1e400)
        fail(where, std::string("malformed JSON: ") + e.what());
    }
    requireObject(root, where);
    checkKeys(root, {"name", "maps", "controlSchemes"}, where);
    AssetDesc asset{stringField(root, "name", where, false), {}, {}};
    const std::string top = asset.name.empty() ? where : where + " '" + asset.name + "'";
    const json& maps = arrayField(root, "maps", top, true);
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const std::string at = label(top, "maps", i, maps[i]);
        MapDesc map = parseMap(maps[i], at);
        for (const auto& earlier : asset.maps) {
            if (earlier.name == map.name) fail(at, "duplicate map '" + map.name + "'");
        }
        asset.maps.push_back(std::move(map));
    }
    const json& schemes = arrayField(root, "controlSchemes", top, false);
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        const std::string at = label(top, "controlSchemes", i, schemes[i]);
        ControlScheme scheme = parseScheme(schemes[i], at);
        for (const auto& earlier : asset.schemes) {
            if (earlier.name == scheme.name)
                fail(at, "duplicate control scheme '" + scheme.name + "'");
        }
        asset.schemes.push_back(std::move(scheme));
    }
    return asset;
}

}  // namespace

struct InputActionSource::Description {
    AssetDesc asset;
};

// Defined here, after Description is complete, because destroying a Description needs its full
// type.
InputActionSource::~InputActionSource() = default;

std::shared_ptr<const InputActionSource> InputActionSource::parse(std::string_view text,
                                                                  std::string_view sourceName) {
    // Held by shared_ptr from the start, so a throw from parseAsset frees it. The caller gets it
    // as pointer to const, which lets several assets be built from one description.
    std::shared_ptr<InputActionSource> source(new InputActionSource());
    source->sourceName_ = std::string(sourceName);
    source->description_ =
        std::make_unique<Description>(Description{parseAsset(text, source->sourceName_)});
    return source;
}

std::unique_ptr<InputActionAsset> InputActionAsset::fromJson(InputSystem& input,
                                                             std::string_view text,
                                                             std::string_view sourceName) {
    // The temporary shared_ptr lives until the end of this full expression, so the reference stays
    // valid for the whole of fromSource.
    return fromSource(input, *InputActionSource::parse(text, sourceName));
}

// Only reads `source` and copies out of it, so repeated calls give independent assets. The content
// was validated by InputActionSource::parse and is not checked again here.
std::unique_ptr<InputActionAsset> InputActionAsset::fromSource(InputSystem& input,
                                                               const InputActionSource& source) {
    const AssetDesc& desc = source.description().asset;
    std::unique_ptr<InputActionAsset> asset(new InputActionAsset(input, desc.name));
    asset->controlSchemes_ = desc.schemes;
    for (const MapDesc& mapDesc : desc.maps) {
        InputActionMap& map = asset->addMap(mapDesc.name, mapDesc.id);
        for (const ActionDesc& action : mapDesc.actions) map.addAction(action.name, action.id);
        for (const InputBinding& binding : mapDesc.bindings) {
            // Dereferenced below without a null test: the map's actions were all added just
            // before, and parseBinding rejected bindings to unknown names.
            InputAction* action = map.findAction(binding.action);
            InputActionMap::addBinding(*action, binding);
        }
    }
    return asset;
}

}  // namespace engine
