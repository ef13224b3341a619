/*
 * Holds an input description as JSON text compiled into the program, along with a name for
 * messages about it. The pair fits the FrogCtrl constructor that takes text and a source name,
 * which parses the text, builds an asset and looks up names in it. The map "FrogControl", its five
 * action names and the scheme "FrogCtrl" must therefore be spelled here as in FrogCtrl.cpp. With
 * this text, a misspelt map or action makes construction throw, while a misspelt scheme shows only
 * when FrogCtrlScheme() is called. Both constants are inline, so the sources that include them
 * share one definition.
 */
#pragma once
// The hop and pause action map as the game ships it: one map "FrogControl"
// with four hop actions and the pause action, keyboard and gamepad bindings
// in a fixed order, and one control scheme. Format: engine/input/input_action_asset.h.
#include <string_view>

namespace lilyhop {

// Source name used in load errors.
inline constexpr std::string_view kFrogCtrlSourceName = "FrogCtrl.inputactions";

// In this raw string, quotes need no escaping, and the text ends at the first closing parenthesis
// followed by json and a quote. A binding finds its action by the name in "action", so renaming an
// action means changing its three bindings too: Jump_Forward, for example, has dpad/up, upArrow
// and w. Pause has the keys space and p, and its pad binding names DualShockGamepad where the hops
// name Gamepad. Only the binding for the d key lists the group "FrogCtrl", the scheme's
// bindingGroup; the other fourteen have empty groups, which matters to anyone passing a group to
// setBindingMask.
inline constexpr std::string_view kFrogCtrlJson = R"json({
  "name": "FrogCtrl",
  "maps": [
    {
      "name": "FrogControl",
      "id": "2b286c16-53fb-4c44-ae5b-d972b1cd4c15",
      "actions": [
      {"name": "Jump_Forward", "type": "Button", "id": "7e51617b-9643-4ae5-9706-421e2af5317d",
       "expectedControlType": "Button", "processors": "", "interactions": ""},
      {"name": "Jump_Back", "type": "Button", "id": "5d528450-7635-4d1c-ab03-cc0eaf92035e",
       "expectedControlType": "Button", "processors": "", "interactions": ""},
      {"name": "Jump_Left", "type": "Button", "id": "2f0985bd-2386-49d8-914b-f33deadba69b",
       "expectedControlType": "Button", "processors": "", "interactions": ""},
      {"name": "Jump_Right", "type": "Button", "id": "ca1eced6-0733-4756-8f74-0ea1ea46d2bb",
       "expectedControlType": "Button", "processors": "", "interactions": ""},
      {"name": "PauseDialogue", "type": "Button", "id": "c1ebd83f-2449-40ad-98bf-d52df13cad56",
       "expectedControlType": "Button", "processors": "", "interactions": ""}
      ],
      "bindings": [
      {"name": "", "id": "f2ddd2ae-3d55-4070-83c2-c59f36a3b79d", "path": "<Gamepad>/dpad/up",
       "interactions": "", "processors": "", "groups": "", "action": "Jump_Forward",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "e9ec51bf-b714-4388-bb06-797f52c35801", "path": "<Keyboard>/upArrow",
       "interactions": "", "processors": "", "groups": "", "action": "Jump_Forward",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "6629c4d7-ca57-4d96-870d-d00f15d61bb2", "path": "<Keyboard>/w",
       "interactions": "", "processors": "", "groups": "", "action": "Jump_Forward",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "cc4b5551-3986-441b-903f-8a2ebd2caf34", "path": "<Gamepad>/dpad/down",
       "interactions": "", "processors": "", "groups": "", "action": "Jump_Back",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "af10b02c-7a48-4b89-b641-ccfba2ab5ffd", "path": "<Keyboard>/downArrow",
       "interactions": "", "processors": "", "groups": "", "action": "Jump_Back",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "c7ae8793-46f6-4a81-b0e8-9ccf4f4b1c60", "path": "<Keyboard>/s",
       "interactions": "", "processors": "", "groups": "", "action": "Jump_Back",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "bc014bc0-d59a-4e97-968e-47ea86d27ee0", "path": "<Gamepad>/dpad/left",
       "interactions": "", "processors": "", "groups": "", "action": "Jump_Left",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "1ca8626e-b478-4aa6-b4da-a8b3370455d7", "path": "<Keyboard>/leftArrow",
       "interactions": "", "processors": "", "groups": "", "action": "Jump_Left",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "04aaea89-94f3-452a-91f0-206820cd55d5", "path": "<Keyboard>/a",
       "interactions": "", "processors": "", "groups": "", "action": "Jump_Left",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "3d94a7eb-94e6-4426-a9f4-d1f7a980029b", "path": "<Gamepad>/dpad/right",
       "interactions": "", "processors": "", "groups": "", "action": "Jump_Right",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b9beb2e9-53c3-4804-9b49-40d00f79d7e7", "path": "<Keyboard>/rightArrow",
       "interactions": "", "processors": "", "groups": "", "action": "Jump_Right",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "66d3a649-da11-4420-b576-b03b13b66eda", "path": "<Keyboard>/d",
       "interactions": "", "processors": "", "groups": "FrogCtrl", "action": "Jump_Right",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "be6a8683-d3fd-4a07-b42c-47aa46e13a4e", "path": "<Keyboard>/space",
       "interactions": "", "processors": "", "groups": "", "action": "PauseDialogue",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "c3f8405e-b856-4320-afed-12de9486b27d", "path": "<DualShockGamepad>/start",
       "interactions": "", "processors": "", "groups": "", "action": "PauseDialogue",
       "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "afa87903-3b15-4766-a60f-fd82ba461b19", "path": "<Keyboard>/p",
       "interactions": "", "processors": "", "groups": "", "action": "PauseDialogue",
       "isComposite": false, "isPartOfComposite": false}
      ]
    }
  ],
  "controlSchemes": [{"name": "FrogCtrl", "bindingGroup": "FrogCtrl", "devices": []}]
})json";

}  // namespace lilyhop
