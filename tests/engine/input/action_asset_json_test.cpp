/*
 * Checks how a JSON action map becomes an InputActionAsset and which descriptions loading refuses.
 * Tests build assets through loadFrog, InputActionAsset::fromJson or the folder library, then
 * compare names, ids, bindings and control schemes with literal values. Lookup tests compare
 * pointers, because two assets loaded from one map hold equal data but separate action objects. A
 * table of broken descriptions is matched against fragments of the error text. Assets are built on
 * the fixture's system_, so one simulated key press can reach several of them at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "input_test_support.h"

namespace lilyhop_test {
namespace {

using engine::InputActionAsset;

// The literals mirror the map that loadFrog loads, so a change to a name, id, path or the order
// there has to be repeated here.
TEST_F(InputTest, FrogMapLoadsActionsAndBindingsInFileOrder) {
    auto asset = loadFrog();
    EXPECT_EQ(asset->name(), "FrogCtrl");
    ASSERT_EQ(asset->maps().size(), 1u);
    const engine::InputActionMap& map = *asset->maps()[0];
    EXPECT_EQ(map.name(), "FrogControl");
    EXPECT_EQ(map.id(), "2b286c16-53fb-4c44-ae5b-d972b1cd4c15");
    EXPECT_EQ(asset->findActionMap("FrogControl"), &map);
    EXPECT_EQ(asset->findActionMap("Menu"), nullptr);

    const std::vector<std::pair<std::string, std::string>> actions = {
        {"Jump_Forward", "7e51617b-9643-4ae5-9706-421e2af5317d"},
        {"Jump_Back", "5d528450-7635-4d1c-ab03-cc0eaf92035e"},
        {"Jump_Left", "2f0985bd-2386-49d8-914b-f33deadba69b"},
        {"Jump_Right", "ca1eced6-0733-4756-8f74-0ea1ea46d2bb"},
        {"PauseDialogue", "c1ebd83f-2449-40ad-98bf-d52df13cad56"},
    };
    // The size is asserted rather than expected because the loop indexes the map's actions by the
    // table's length, and a shorter map would be read past its end.
    ASSERT_EQ(map.actions().size(), actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(map.actions()[i]->name(), actions[i].first);
        EXPECT_EQ(map.actions()[i]->id(), actions[i].second);
        EXPECT_EQ(map.actions()[i]->type(), "Button");
        EXPECT_FALSE(map.actions()[i]->enabled()) << "actions start disabled";
    }

    using Row = std::tuple<std::string, std::string, std::vector<std::string>, std::string>;
    // The d key of Jump_Right is the one binding that carries a group. The binding mask test in
    // action_events_test.cpp depends on this: masking by FrogCtrl leaves d working and silences w.
    const std::vector<Row> expected = {
        {"Jump_Forward", "<Gamepad>/dpad/up", {}, "f2ddd2ae-3d55-4070-83c2-c59f36a3b79d"},
        {"Jump_Forward", "<Keyboard>/upArrow", {}, "e9ec51bf-b714-4388-bb06-797f52c35801"},
        {"Jump_Forward", "<Keyboard>/w", {}, "6629c4d7-ca57-4d96-870d-d00f15d61bb2"},
        {"Jump_Back", "<Gamepad>/dpad/down", {}, "cc4b5551-3986-441b-903f-8a2ebd2caf34"},
        {"Jump_Back", "<Keyboard>/downArrow", {}, "af10b02c-7a48-4b89-b641-ccfba2ab5ffd"},
        {"Jump_Back", "<Keyboard>/s", {}, "c7ae8793-46f6-4a81-b0e8-9ccf4f4b1c60"},
        {"Jump_Left", "<Gamepad>/dpad/left", {}, "bc014bc0-d59a-4e97-968e-47ea86d27ee0"},
        {"Jump_Left", "<Keyboard>/leftArrow", {}, "1ca8626e-b478-4aa6-b4da-a8b3370455d7"},
        {"Jump_Left", "<Keyboard>/a", {}, "04aaea89-94f3-452a-91f0-206820cd55d5"},
        {"Jump_Right", "<Gamepad>/dpad/right", {}, "3d94a7eb-94e6-4426-a9f4-d1f7a980029b"},
        {"Jump_Right", "<Keyboard>/rightArrow", {}, "b9beb2e9-53c3-4804-9b49-40d00f79d7e7"},
        {"Jump_Right", "<Keyboard>/d", {"FrogCtrl"}, "66d3a649-da11-4420-b576-b03b13b66eda"},
        {"PauseDialogue", "<Keyboard>/space", {}, "be6a8683-d3fd-4a07-b42c-47aa46e13a4e"},
        {"PauseDialogue", "<DualShockGamepad>/start", {}, "c3f8405e-b856-4320-afed-12de9486b27d"},
        {"PauseDialogue", "<Keyboard>/p", {}, "afa87903-3b15-4766-a60f-fd82ba461b19"},
    };
    // Bindings are flattened action by action, in binding order within an action, and compared as
    // one ordered list. A lost, extra, swapped or wrongly attached binding therefore fails, while
    // the way bindings of different actions interleave in the file does not show here.
    std::vector<Row> loaded;
    for (const engine::InputAction* action : asset->actions()) {
        for (const auto& b : action->bindings()) {
            EXPECT_EQ(b.action, action->name());
            loaded.emplace_back(action->name(), b.path, b.groups, b.id);
        }
    }
    EXPECT_EQ(loaded, expected);

    ASSERT_EQ(asset->controlSchemes().size(), 1u);
    EXPECT_EQ(asset->controlSchemes()[0].name, "FrogCtrl");
    EXPECT_EQ(asset->controlSchemes()[0].bindingGroup, "FrogCtrl");
    EXPECT_TRUE(asset->controlSchemes()[0].devices.empty());
    EXPECT_EQ(asset->controlSchemeIndex("FrogCtrl"), 0);
    // Keyboard is a layout used in binding paths, not the name of a scheme, so the lookup gives -1
    // rather than an index.
    EXPECT_EQ(asset->controlSchemeIndex("Keyboard"), -1);
    // Mask and device list start unset, which means no filtering: once enabled, a freshly loaded
    // asset responds to its bindings whatever their group and to pads whatever their id.
    EXPECT_FALSE(asset->bindingMask().has_value());
    EXPECT_FALSE(asset->devices().has_value());
}

TEST_F(InputTest, FindActionAndContainsTellInstancesApart) {
    auto first = loadFrog();
    auto second = loadFrog();
    // An action can be found by "Map/Action", by its bare name, or by its bare name within a map.
    // The three lookups must give the same pointer, not merely an equal action.
    engine::InputAction* back = first->findAction("FrogControl/Jump_Back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(first->findAction("Jump_Back"), back);
    EXPECT_EQ(first->findActionMap("FrogControl")->findAction("Jump_Back"), back);
    // The part before the slash has to match a map. Jump_Back exists, but there is no map called
    // Menu, so the lookup gives null instead of falling back to the bare name.
    EXPECT_EQ(first->findAction("Menu/Jump_Back"), nullptr);
    EXPECT_EQ(first->findAction("Jump_Up"), nullptr);
    EXPECT_TRUE(first->contains(back));
    // The second asset has its own Jump_Back with the same name and id, so this holds only if
    // contains goes by object identity.
    EXPECT_FALSE(second->contains(back));
    EXPECT_FALSE(first->contains(nullptr));
    EXPECT_EQ(&back->asset(), first.get());
}

TEST_F(InputTest, GroupsAreSplitOnSemicolonsDroppingEmptyEntries) {
    // Splitting " Pad;;Keys ; " on semicolons gives " Pad", "", "Keys " and " ". Trimming the
    // spaces and dropping what is then empty leaves Pad and Keys.
    auto asset = InputActionAsset::fromJson(system_, R"({"maps": [{"name": "M",
        "actions": [{"name": "Go"}],
        "bindings": [{"path": "<Keyboard>/enter", "action": "Go", "groups": " Pad;;Keys ; "}]}]})");
    const auto& groups = asset->findAction("Go")->bindings()[0].groups;
    EXPECT_EQ(groups, (std::vector<std::string>{"Pad", "Keys"}));
}

// One row of the failure table: a label for the trace output, the description to load and the text
// its error has to contain.
struct BadAsset {
    const char* what;
    std::string json;
    // Fragments the error message must contain, naming the bad element.
    std::vector<std::string> mentions;
};

// Wraps one map's "actions" and "bindings" arrays in an otherwise valid asset.
std::string oneMap(const std::string& actions, const std::string& bindings) {
    // Both arguments are pasted in as raw JSON text, so they must be complete arrays. For example,
    // oneMap("[]", "[]") gives {"name": "A", "maps": [{"name": "M", "actions": [], "bindings":
    // []}]}.
    return R"({"name": "A", "maps": [{"name": "M", "actions": )" + actions + R"(, "bindings": )" +
           bindings + "}]}";
}

// A valid action list for the binding cases, so that the binding is the only thing left to object
// to.
const std::string kGo = R"([{"name": "Go", "type": "Button"}])";

TEST_F(InputTest, MalformedAssetsFailWithMessagesNamingTheBadElement) {
    // Fragments such as maps[0] 'M': bindings[0] pin down the location part of a message: a
    // zero-based index, followed by the name where the element has one. For duplicates the second
    // occurrence is blamed, hence maps[1] and actions[1]. The misspelt keys and layouts, such as
    // bindigs and Gamepd, are deliberate; correcting them would remove the error being tested.
    const std::vector<BadAsset> cases = {
        {"syntax error", R"({"maps": [)", {"frog.json", "malformed JSON"}},
        {"not an object", "[]", {"frog.json", "expected an object, got array"}},
        {"maps missing", R"({"name": "A"})", {"'A'", "missing 'maps'"}},
        {"maps not array", R"({"maps": {}})", {"'maps' must be an array"}},
        {"unknown top key", R"({"maps": [], "version": 2})", {"unknown key 'version'"}},
        {"unknown map key",
         R"({"maps": [{"name": "M", "bindigs": []}]})",
         {"maps[0] 'M'", "unknown key 'bindigs'"}},
        {"map without name", R"({"maps": [{"actions": []}]})", {"maps[0]", "missing 'name'"}},
        {"duplicate map",
         R"({"maps": [{"name": "M"}, {"name": "M"}]})",
         {"maps[1] 'M'", "duplicate map 'M'"}},
        {"action without name",
         oneMap(R"([{"type": "Button"}])", "[]"),
         {"maps[0] 'M': actions[0]", "missing 'name'"}},
        {"action name not string",
         oneMap(R"([{"name": 3}])", "[]"),
         {"actions[0]", "'name' must be a string, got number"}},
        {"value action",
         oneMap(R"([{"name": "Move", "type": "Value"}])", "[]"),
         {"actions[0] 'Move'", "type 'Value' is not supported"}},
        {"axis control type",
         oneMap(R"([{"name": "Move", "expectedControlType": "Vector2"}])", "[]"),
         {"'Move'", "expectedControlType 'Vector2'"}},
        {"action processors",
         oneMap(R"([{"name": "Go", "processors": "invert"}])", "[]"),
         {"'Go'", "'processors' 'invert' is not supported"}},
        {"duplicate action",
         oneMap(R"([{"name": "Go"}, {"name": "Go"}])", "[]"),
         {"actions[1] 'Go'", "duplicate action 'Go'"}},
        {"slash in action name", oneMap(R"([{"name": "a/b"}])", "[]"), {"must not contain '/'"}},
        {"unknown layout",
         oneMap(kGo, R"([{"path": "<Gamepd>/start", "action": "Go"}])"),
         {"maps[0] 'M': bindings[0]", "'<Gamepd>/start'", "unknown layout 'Gamepd'"}},
        {"unknown family",
         oneMap(kGo, R"([{"path": "<Joystick>/start", "action": "Go"}])"),
         {"unknown layout 'Joystick'"}},
        {"unknown key",
         oneMap(kGo, R"([{"path": "<Keyboard>/wq", "action": "Go"}])"),
         {"bindings[0]", "unknown keyboard control 'wq'"}},
        {"unknown pad control",
         oneMap(kGo, R"([{"path": "<Gamepad>/trigger", "action": "Go"}])"),
         {"unknown gamepad control 'trigger'"}},
        {"path without layout",
         oneMap(kGo, R"([{"path": "Keyboard/w", "action": "Go"}])"),
         {"'Keyboard/w'", "must start with '<Layout>'"}},
        {"binding without path",
         oneMap(kGo, R"([{"action": "Go"}])"),
         {"bindings[0]", "missing 'path'"}},
        {"binding to unknown action",
         oneMap(kGo, R"([{"path": "<Keyboard>/w", "action": "Run"}])"),
         {"bindings[0]", "action 'Run' is not in map 'M'"}},
        {"composite",
         oneMap(kGo, R"([{"path": "<Keyboard>/w", "action": "Go", "isComposite": true}])"),
         {"composite bindings are not supported"}},
        {"bool as string",
         oneMap(kGo, R"([{"path": "<Keyboard>/w", "action": "Go", "isComposite": "no"}])"),
         {"'isComposite' must be true or false"}},
        {"binding interactions",
         oneMap(kGo, R"([{"path": "<Keyboard>/w", "action": "Go", "interactions": "hold"}])"),
         {"bindings[0]", "'interactions' 'hold' is not supported"}},
        {"scheme device path",
         R"({"maps": [], "controlSchemes": [{"name": "S", "devices": [{"devicePath": "Mouse"}]}]})",
         {"controlSchemes[0] 'S': devices[0]", "devicePath 'Mouse'"}},
        {"duplicate scheme",
         R"({"maps": [], "controlSchemes": [{"name": "S"}, {"name": "S"}]})",
         {"controlSchemes[1] 'S'", "duplicate control scheme 'S'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The third argument labels the source of the text. Every message has to begin with
            // it, including the one for a syntax error, where no asset name could be read.
            InputActionAsset::fromJson(system_, c.json, "frog.json");
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run. It does not throw under GoogleTest's default settings, so the catch below
            // is not entered.
            ADD_FAILURE() << "loaded without error";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with("frog.json")) << message;
            for (const auto& fragment : c.mentions) {
                // Fragments are searched for separately, so the wording between them and their
                // order may change without breaking the test.
                EXPECT_NE(message.find(fragment), std::string::npos)
                    << "'" << fragment << "' missing from: " << message;
            }
        }
    }
}

// Leaves out the asset name, the action type and the binding groups, which must load as an empty
// name, Button and an empty list. The scheme covers a device entry that is accepted, in contrast
// to the bare 'Mouse' path in the failure table.
TEST_F(InputTest, MinimalAssetUsesDefaults) {
    auto asset =
        InputActionAsset::fromJson(system_, R"({"maps": [{"name": "M", "actions": [{"name": "Go"}],
        "bindings": [{"path": "<Keyboard>/enter", "action": "Go"}]}],
        "controlSchemes": [{"name": "Pad",
                            "devices": [{"devicePath": "<Gamepad>", "isOptional": true}]}]})");
    EXPECT_EQ(asset->name(), "");
    EXPECT_EQ(asset->findAction("Go")->type(), "Button");
    EXPECT_TRUE(asset->findAction("Go")->bindings()[0].groups.empty());
    // Asserted so that a missing device ends the test here instead of letting the next lines index
    // an empty list.
    ASSERT_EQ(asset->controlSchemes()[0].devices.size(), 1u);
    EXPECT_EQ(asset->controlSchemes()[0].devices[0].devicePath, "<Gamepad>");
    EXPECT_TRUE(asset->controlSchemes()[0].devices[0].isOptional);
}

}  // namespace
}  // namespace lilyhop_test

namespace lilyhop_test {
namespace {

// A folder of maps is parsed once and registered by file name; every asset
// built from the shared description is its own, and a broken file names itself.
TEST_F(InputTest, LibraryParsesAFolderOnceAndBuildsIndependentAssets) {
    // LILYHOP_TEST_FIXTURES has to expand to a string literal, because the path is formed by
    // joining adjacent literals.
    engine::loadInputActionsFolder(LILYHOP_TEST_FIXTURES "/engine/input");
    // The lookup key is given without a folder or an extension, and an unregistered name yields
    // null rather than an exception.
    auto source = engine::findInputActions("frog_controls");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(engine::findInputActions("nothing"), nullptr);
    auto first = engine::InputActionAsset::fromSource(system_, *source);
    auto second = engine::InputActionAsset::fromSource(system_, *source);
    // Both recorders listen on assets that share system_, so the tap below is offered to both, and
    // enabling the first must not enable the second.
    ActionRecorder a(*first), b(*second);
    first->enable();
    tap("w");
    EXPECT_EQ(a.performed(), Names{"Jump_Forward"});
    EXPECT_TRUE(b.performed().empty());  // its own asset, still disabled

    try {
        engine::loadInputActionsFolder(LILYHOP_TEST_FIXTURES "/engine/input_broken");
        FAIL() << "a broken map loaded";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        // The message has to name both the file and the unknown layout, since a folder load gives
        // the caller no other hint about which map was at fault.
        EXPECT_NE(what.find("typo.json"), std::string::npos) << what;
        EXPECT_NE(what.find("Gamepd"), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace lilyhop_test
