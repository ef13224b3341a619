#pragma once
// GamePaused: the pause dialog, on the dialog panel of a stage. The pause
// action (space, P, the DualShock start button) or a pause button opens it:
// the panel scales up over 0.3 s (at once in retro scenes) and the game stops
// (time scale 0) 0.301 s after the press. The pause key never closes it; the
// resume button does, and the dialog cannot open again for 1 s after that.
// The exit button restores time and loads "Steam_MainMenu" 1.5 s later.
//
// Losing the window's focus (engine AppEvent::FocusLost) opens it at once,
// with the game already stopped, so a player who comes back finds it paused.
//
// States: Closed -> showPauseDialogue -> Opening -> StopTime -> Open;
// Open -> ExitNotPressed -> Closing -> ResetCnPress (1 s) -> Closed;
// Open -> ExitPressed -> Leaving -> ExitToMenu (1.5 s).
//
// While open the dialog owns the keyboard and pad (engine::UiSelection
// panels): it opens with DefBttn selected every time, the arrows move among
// its buttons only, and the hop keys queue no hop. It does not open over
// another open panel (controls, game over). The back input (Escape, the
// system back key, any pad's Start or Back) opens it in play and presses
// Resume while it is open; a second P or space is still ignored. Resuming
// during the opening cancels the time stop. Leaving ends the arcade game
// (AppManagerRecord::isGameOver) so no frog spawns during the wait.
#include <memory>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/controls/FrogCtrl.h"

namespace lilyhop {

class GamePaused : public engine::Component {
  public:
    static constexpr const char* kTypeName = "GamePaused";
    static void describe(engine::TypeBuilder<GamePaused>& t) {
        t.field("SFX_ButtonPress", &GamePaused::SFX_ButtonPress);
        t.field("DefBttn", &GamePaused::DefBttn);
        t.field("isRetro", &GamePaused::isRetro);
        t.method("showPauseDialogue", &GamePaused::showPauseDialogue);
        t.method("ExitNotPressed", &GamePaused::ExitNotPressed);
        t.method("ExitPressed", &GamePaused::ExitPressed);
        t.method("SetDefaultButtonSlec", &GamePaused::SetDefaultButtonSlec);
        t.method("StopTime", &GamePaused::StopTime);
        t.method("ResetCnPress", &GamePaused::ResetCnPress);
        t.method("ExitToMenu", &GamePaused::ExitToMenu);
    }

    // Panel scale when open (closed is 0, 0, set on the panel in the scene).
    static constexpr float kOpenScaleX = 0.338f;
    static constexpr float kOpenScaleY = 0.535f;
    static constexpr float kOpenTime = 0.3f;         // s, scale-in (0 in retro scenes)
    static constexpr float kCloseTime = 0.2f;        // s, scale-out (0 in retro scenes)
    static constexpr float kStopTimeDelay = 0.301f;  // s after opening
    static constexpr float kReopenDelay = 1.0f;      // s after resuming
    static constexpr float kExitDelay = 1.5f;        // s after choosing exit
    static constexpr const char* kMenuScene = "Steam_MainMenu";

    // This component's own input actions; made on creation.
    std::unique_ptr<FrogCtrl> frogControl;
    bool cnPress = true;                  // the dialog may be opened
    engine::TemplateRef SFX_ButtonPress;  // editor: button sound
    engine::ObjectRef DefBttn;            // editor: selected every time the dialog opens
    bool isRetro = false;                 // editor: open and close without animation
    bool leaving = false;                 // the exit was chosen; the menu loads soon
    int backListener = 0;                 // the back input, while enabled

    // Opens the dialog; ignored unless cnPress (pause action, pause button).
    void showPauseDialogue();
    // Closes the dialog and resumes (resume button).
    void ExitNotPressed();
    // Leaves for the main menu (exit button).
    void ExitPressed();
    // The dialog takes the keys with DefBttn selected (run at every opening).
    void SetDefaultButtonSlec();
    // Time scale 0 (delayed call).
    void StopTime();
    // cnPress := true (delayed call).
    void ResetCnPress();
    // Loads "Steam_MainMenu" (delayed call).
    void ExitToMenu();

    // Opens the dialog fully and stops time now (focus loss); ignored unless cnPress.
    void openAtOnce();

    // Makes frogControl, subscribes to the pause action, schedules the default selection.
    void onCreate() override;
    // Also listen for focus loss while enabled.
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    int appListener_ = 0;
};

}  // namespace lilyhop
