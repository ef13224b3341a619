#pragma once
// A button action: a named set of bindings that raises started, performed and
// canceled events as its bound controls are pressed and released.
//
// The action's actuation is "some live bound control is held". When that goes
// from none to some, Started then Performed are raised (once per press; holding
// raises nothing more). A second bound control pressed while the first is held
// raises nothing. When the last held control is released, Canceled is raised.
// Which bindings are live is decided when a control goes down (the asset's
// binding mask and device list); a release always counts, so changing the mask
// while a control is held cannot leave the action stuck.
//
// Actions start disabled. A disabled action raises nothing and forgets what was
// held; enabling starts from nothing held, so a control already down when the
// action is enabled counts only after a fresh press.
//
// Actions live inside an InputActionAsset and die with it; pointers to them are
// stable for the asset's lifetime. Single game thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/action_event.h"
#include "engine/input/input_binding.h"
#include "engine/input/raw_input_event.h"

namespace engine {

class InputActionMap;
class InputActionAsset;

class InputAction {
  public:
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    // Id from the asset (any string; usually a UUID). May be empty.
    const std::string& id() const { return id_; }
    // Always "Button"; other action types are rejected when loading.
    const std::string& type() const { return type_; }
    // Bindings of this action in file order.
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    InputActionMap& actionMap() const { return map_; }
    InputActionAsset& asset() const;

    // Enabling an enabled action, or disabling a disabled one, does nothing.
    void enable();
    void disable();
    bool enabled() const { return enabled_; }
    // True while the action is enabled and at least one bound control that was
    // live when pressed is still held.
    bool isPressed() const { return !held_.empty(); }

    // Adds a handler for `event`; returns an id for unsubscribe (unique within
    // this action). Handlers run in subscription order. A handler may enable,
    // disable or destroy assets and (un)subscribe while it runs; a handler added
    // during an event is first called on the next event.
    int subscribe(ActionEvent event, ActionHandler handler);
    // Removes a handler; an unknown id, or one registered for another event,
    // is ignored. A handler removed during an event is not called for it.
    void unsubscribe(ActionEvent event, int id);

  private:
    friend class InputActionMap;
    friend class InputSystem;

    enum class Transition { None, Pressed, Released };
    struct HeldControl {
        int padId;
        std::string control;
        const InputBinding* binding;
    };
    struct Subscription {
        int id;
        ActionEvent event;
        std::shared_ptr<ActionHandler> handler;
    };

    InputAction(InputActionMap& map, std::string name, std::string id);

    // Applies one control transition to the held set. On Pressed or Released,
    // `cause` is the binding that made the control count.
    Transition apply(const RawInputEvent& event, const InputBinding*& cause);
    const InputBinding* firstLiveBinding(const RawInputEvent& event) const;
    void forgetHeld() { held_.clear(); }
    // Handlers for `event` at this moment, so dispatch survives changes made
    // by the handlers themselves.
    std::vector<Subscription> subscribers(ActionEvent event) const;
    bool subscribed(int id) const;

    InputActionMap& map_;
    std::string name_;
    std::string id_;
    std::string type_ = "Button";
    std::vector<InputBinding> bindings_;
    bool enabled_ = false;
    std::vector<HeldControl> held_;
    std::vector<Subscription> subscriptions_;
    int nextSubscriptionId_ = 1;
};

}  // namespace engine
