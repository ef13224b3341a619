#pragma once
// Implemented by widgets that a pointer, touch or script can press (buttons).
// The headless runner's "click OBJECT/PATH" line presses the first Clickable
// component on that object.

namespace engine {

class Clickable {
  public:
    virtual ~Clickable() = default;
    // Presses the widget as a pointer would; does nothing when not interactable.
    virtual void click() = 0;
};

}  // namespace engine
