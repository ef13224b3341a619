#pragma once
// The selected widget and how keyboard, gamepad and pointer reach buttons.
//
// Navigation: arrow keys or the d-pad move the selection to the nearest
// interactable button in that direction; Enter or the gamepad's south button
// presses the selected button. (Space is left to the game, where it opens the
// pause dialog.) A pointer or touch press hits the topmost Image that catches
// hits; if its object has a Button (or another pressable widget), it is pressed.
// All of this works while the time scale is 0. Each world has its own
// selection (World::uiSelection()); every call names the world it works on.
#include <cstdint>
//
// Panels: a dialog or panel that takes the keyboard and pad while it is open
// calls openPanel when it opens and closePanel when it closes. Open panels
// form a stack; the top one owns navigation:
//  - opening a panel selects its default button, every time it opens;
//  - while a panel is open, navigation reaches only the buttons under it, and
//    Enter / south presses the selection only if it is under it;
//  - closing the top panel hands the keys to the panel below (its default
//    button is selected again), or clears the selection when none is left,
//    unless the closing panel's exit selected a button outside it that can
//    take the keys (a dialog that hands back to the button that opened it);
//  - a panel destroyed with its scene leaves the stack by itself.
// Without a panel open, navigation moves over every reachable button of the
// scene from the current selection (menus); with nothing selected the arrows
// and Enter do nothing, which is how a stage in play keeps its hop keys to
// itself. Enter / south never presses a button that cannot be reached
// (inactive, not interactable, or on a panel scaled to nothing).
//
// Back: Escape, the system back key ("acBack", Android's back button) and
// the Start and Back ("select") buttons of every pad family are one back
// input. With a panel open it presses that panel's back button (given to
// openPanel; none: the press does nothing). With no panel open it goes to
// the back listeners (a stage's pause dialog opens itself; a menu may ask to
// quit); each listener registered is called.
#include <functional>

#include "engine/base/math.h"
#include "engine/core/object_ref.h"

namespace engine {

class Clickable;
class ImageWidget;
class World;

class UiSelection {
  public:
    static SceneObject* selected(const World& world);
    // Selects the object (its Button, if any, runs its selection bindings).
    static void select(World& world, SceneObject* object);
    static void clear(World& world);

    // Moves the selection by a direction (x, y each -1, 0 or 1); false if nothing moved.
    static bool navigate(World& world, Vec2 direction);
    // While `holder` is set and alive (a widget waiting for a key to take as a
    // binding), the arrows and the d-pad do not move the selection: they are
    // that widget's. Enter, south and back work as ever. Null releases it.
    static void holdNavigation(World& world, SceneObject* holder);

    // A panel opens: it owns navigation from now on and `defaultButton` (under
    // it, or null) is selected. Opening a panel that is already open moves it
    // to the top and selects its default again.
    static void openPanel(World& world, SceneObject* panel, SceneObject* defaultButton,
                          SceneObject* backButton = nullptr);
    // The panel closes (nothing happens if it is not open).
    static void closePanel(World& world, SceneObject* panel);
    // The open panel that owns navigation, or null.
    static SceneObject* topPanel(World& world);
    // Forgets every panel, the selection and the back listeners.
    static void reset(World& world);

    // The back input (see above); true if a panel or a listener took it.
    static bool back(World& world);
    // Back listeners, called when back is pressed with no panel open.
    static int addBackListener(World& world, std::function<void()> listener);
    static void removeBackListener(World& world, int id);
    // Presses the selected button.
    static bool submit(World& world);
    // A pointer or touch press at a world point; returns the widget pressed
    // (a Button, or another Clickable such as a slider switch).
    static Clickable* pointerPress(World& world, Vec2 worldPoint);
    // The topmost Image catching hits at a world point (a button, a panel, a
    // dimmed backdrop), or nullptr when the point is open playfield.
    static ImageWidget* widgetAt(World& world, Vec2 worldPoint);
    // Pointer and touch presses so far, whatever they hit (idle watchers
    // compare it from frame to frame).
    static std::uint64_t pointerPressCount(World& world);

    // Connects keyboard and gamepad navigation to the world's input system;
    // returns the raw-listener id (the runner removes it when the run ends).
    static int connectInput(World& world);
};

}  // namespace engine
