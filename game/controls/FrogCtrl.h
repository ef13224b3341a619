#pragma once
// FrogCtrl: the game's hop and pause input, wrapping its own action asset
// built from the shared description "FrogCtrl" (assets/input/FrogCtrl.json,
// loaded once by the asset layer; engine/input/input_action_library.h). Each
// component that needs input owns one
// instance, enables it in onEnable and disables it in onDisable; instances
// are independent, so a key press reaches every enabled instance.
//
//     frogControl = std::make_unique<FrogCtrl>();
//     frogControl->FrogControl().Jump_Forward()->subscribe(
//         engine::ActionEvent::Performed, [this](const engine::CallbackContext&) { up(); });
//
// A button action raises Performed once per press; holding raises nothing more.
// Single game thread only.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/action_event.h"
#include "engine/input/control_scheme.h"
#include "engine/input/input_action.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_action_map.h"

namespace engine {
class Session;
class World;
}  // namespace engine

namespace lilyhop {

class FrogCtrl {
  public:
    // Listener for every event of the five actions (see FrogControlActions::SetCallbacks).
    class IFrogControlActions {
      public:
        virtual ~IFrogControlActions() = default;
        virtual void OnJump_Forward(const engine::CallbackContext& context) = 0;
        virtual void OnJump_Back(const engine::CallbackContext& context) = 0;
        virtual void OnJump_Left(const engine::CallbackContext& context) = 0;
        virtual void OnJump_Right(const engine::CallbackContext& context) = 0;
        virtual void OnPauseDialogue(const engine::CallbackContext& context) = 0;
    };

    // Typed view of the map "FrogControl"; holds only its FrogCtrl, so it is
    // cheap to copy and valid as long as that instance.
    class FrogControlActions {
      public:
        explicit FrogControlActions(FrogCtrl& wrapper) : m_Wrapper(&wrapper) {}

        engine::InputAction* Jump_Forward() const { return m_Wrapper->m_FrogControl_Jump_Forward; }
        engine::InputAction* Jump_Back() const { return m_Wrapper->m_FrogControl_Jump_Back; }
        engine::InputAction* Jump_Left() const { return m_Wrapper->m_FrogControl_Jump_Left; }
        engine::InputAction* Jump_Right() const { return m_Wrapper->m_FrogControl_Jump_Right; }
        engine::InputAction* PauseDialogue() const {
            return m_Wrapper->m_FrogControl_PauseDialogue;
        }

        // The map "FrogControl" (nullptr after Dispose).
        engine::InputActionMap* Get() const { return m_Wrapper->m_FrogControl; }
        operator engine::InputActionMap*() const { return Get(); }  // NOLINT: view converts

        void Enable() const;
        void Disable() const;
        bool enabled() const;

        // Replaces the registered listener: the old one's handlers come off the
        // started, performed and canceled events of the five actions, then the
        // new one (nullptr = none) is added to the same fifteen events, action
        // by action in map order, started/performed/canceled for each. The
        // listener must outlive its registration.
        void SetCallbacks(IFrogControlActions* instance) const;

      private:
        FrogCtrl* m_Wrapper;
    };

    // Name under which the asset layer registers the game's map.
    static constexpr std::string_view kAssetName = "FrogCtrl";

    // Builds an own asset, listening to the input system of `world`, from
    // the registered description "FrogCtrl" and looks up the map
    // "FrogControl" and its five actions. Throws std::runtime_error when the
    // description is not loaded or a name is missing; the message names the
    // file and what is missing. The player's stored bindings of the world's
    // session are applied over it.
    explicit FrogCtrl(engine::World& world);
    // The same from a description of one's own (tests).
    FrogCtrl(engine::World& world, const engine::InputActionSource& source);
    // The same from text (tests); `sourceName` starts the error messages.
    FrogCtrl(engine::World& world, std::string_view json, std::string_view sourceName);
    ~FrogCtrl() = default;
    FrogCtrl(const FrogCtrl&) = delete;
    FrogCtrl& operator=(const FrogCtrl&) = delete;

    // Destroys the asset. Afterwards the actions and the map read nullptr and
    // the forwarding operations do nothing (queries report nothing enabled).
    void Dispose();

    // The owned asset; nullptr after Dispose.
    engine::InputActionAsset* asset() const { return asset_.get(); }

    // Forwarded to the asset (see input_action_asset.h). Unset = every binding
    // and every pad is live, which is how the game runs.
    std::optional<std::string> bindingMask() const;
    void setBindingMask(std::optional<std::string> group);
    std::optional<std::vector<int>> devices() const;
    void setDevices(std::optional<std::vector<int>> padIds);
    std::vector<engine::ControlScheme> controlSchemes() const;
    bool Contains(const engine::InputAction* action) const;

    // Every action of the asset in map order (the five of "FrogControl").
    const std::vector<engine::InputAction*>& actions() const { return actions_; }
    std::vector<engine::InputAction*>::const_iterator begin() const { return actions_.begin(); }
    std::vector<engine::InputAction*>::const_iterator end() const { return actions_.end(); }

    // Enables / disables every action of the asset.
    void Enable();
    void Disable();

    FrogControlActions FrogControl() { return FrogControlActions(*this); }

    // The control scheme "FrogCtrl"; its index is looked up on first use.
    // Throws std::runtime_error if the asset has no such scheme or after Dispose.
    const engine::ControlScheme& FrogCtrlScheme();

  private:
    // Subscription ids of the registered listener, per action (map order) and
    // per event (started, performed, canceled).
    using CallbackIds = std::array<std::array<int, 3>, 5>;

    std::array<engine::InputAction*, 5> hopAndPauseActions() const;

    std::unique_ptr<engine::InputActionAsset> asset_;
    engine::InputActionMap* m_FrogControl = nullptr;
    engine::InputAction* m_FrogControl_Jump_Forward = nullptr;
    engine::InputAction* m_FrogControl_Jump_Back = nullptr;
    engine::InputAction* m_FrogControl_Jump_Left = nullptr;
    engine::InputAction* m_FrogControl_Jump_Right = nullptr;
    engine::InputAction* m_FrogControl_PauseDialogue = nullptr;
    std::vector<engine::InputAction*> actions_;
    IFrogControlActions* m_FrogControlActionsCallbackInterface = nullptr;
    CallbackIds callbackIds_{};
    int m_FrogCtrlSchemeIndex = -1;
};

}  // namespace lilyhop
