#pragma once
// The selected widget and how keyboard, gamepad and pointer reach buttons.
//
// Navigation: arrow keys or the d-pad move the selection to the nearest
// interactable button in that direction; Enter or the gamepad's south button
// presses the selected button. (Space is left to the game, where it opens the
// pause dialog.) A pointer or touch press hits the topmost Image that catches
// hits; if its object has a Button (or another pressable widget), it is pressed.
// All of this works while the time scale is 0.
#include <cstdint>

#include "engine/base/math.h"
#include "engine/core/object_ref.h"

namespace engine {

class Clickable;
class ImageWidget;

class UiSelection {
public:
    static SceneObject* selected();
    // Selects the object (its Button, if any, runs its selection bindings).
    static void select(SceneObject* object);
    static void clear();

    // Moves the selection by a direction (x, y each -1, 0 or 1); false if nothing moved.
    static bool navigate(Vec2 direction);
    // Presses the selected button.
    static bool submit();
    // A pointer or touch press at a world point; returns the widget pressed
    // (a Button, or another Clickable such as a slider switch).
    static Clickable* pointerPress(Vec2 worldPoint);
    // The topmost Image catching hits at a world point (a button, a panel, a
    // dimmed backdrop), or nullptr when the point is open playfield.
    static ImageWidget* widgetAt(Vec2 worldPoint);
    // Pointer and touch presses so far, whatever they hit (idle watchers
    // compare it from frame to frame).
    static std::uint64_t pointerPressCount();

    // Connects keyboard and gamepad navigation to the input system; returns the
    // raw-listener id (the runner removes it when the run ends).
    static int connectInput();
};

}  // namespace engine
