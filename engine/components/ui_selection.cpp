/*
 * Decides which widget has the keys and turns key and pointer presses into clicks. The state lives
 * in the world: the selected object, a stack of open panels whose last entry is the top one, and
 * the back listeners. connectInput routes raw key events to navigate, submit and back, and these
 * respect the top panel through inScope. Pointer presses take another path: widgetAt finds the
 * front image under the point and pressable picks what to click on it.
 */
#include "engine/components/ui_selection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/components/button.h"
#include "engine/components/camera.h"
#include "engine/components/canvas.h"
#include "engine/components/image_widget.h"
#include "engine/core/clickable.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {

// Whether a point is inside the world's main camera view (true without a camera).
bool onScreen(World& world, Vec2 p) {
    Camera* cam = Camera::main(world);
    if (!cam) return true;
    Vec2 d = p - cam->object().position().xy();
    // Only the point itself is tested, edges included, so a button counts as on screen by its
    // centre. With halfHeight 5 the view reaches 2.8125 to each side.
    return std::fabs(d.x) <= cam->halfWidth() && std::fabs(d.y) <= cam->halfHeight;
}

using OpenPanel = UiSelectionState::OpenPanel;

// Drops panels that are gone (destroyed, or unloaded with their scene).
void dropGonePanels(UiSelectionState& ui) {
    std::erase_if(ui.panels, [](const OpenPanel& p) { return !p.panel; });
}

// A button can be reached when it can be pressed, is not shrunk to nothing
// (closed panels are scaled to 0) and stands on screen (menu panels waiting
// beside the view are out of reach).
bool reachable(const Button& b) {
    if (!b.canPress()) return false;
    Vec3 s = b.object().lossyScale();
    return std::fabs(s.x) > 1e-4f && std::fabs(s.y) > 1e-4f &&
           onScreen(b.world(), b.object().position().xy());
}

// The root counts as under itself, so a panel object that is also a button stays in scope.
bool isUnder(const SceneObject& o, const SceneObject& root) {
    for (const SceneObject* at = &o; at; at = at->parent())
        if (at == &root) return true;
    return false;
}

// The object may take keys: under the top panel when one is open.
bool inScope(const SceneObject& o) {
    SceneObject* top = UiSelection::topPanel(o.world());
    return !top || isUnder(o, *top);
}

}  // namespace

SceneObject* UiSelection::selected(const World& world) {
    return world.uiSelection().selected.get();
}

void UiSelection::select(World& world, SceneObject* object) {
    // Stored before selected() is called, so whatever that runs already finds the new selection. A
    // null object leaves nothing selected.
    world.uiSelection().selected = ObjectRef(object);
    if (object)
        if (auto* b = object->getComponent<Button>()) b->selected();
}

void UiSelection::clear(World& world) {
    world.uiSelection().selected = {};
}

void UiSelection::openPanel(World& world, SceneObject* panel, SceneObject* defaultButton,
                            SceneObject* backButton) {
    UiSelectionState& ui = world.uiSelection();
    dropGonePanels(ui);
    if (panel) {
        // A panel opened again loses its old entry and moves to the top with its new buttons, so
        // it is never stacked twice.
        std::erase_if(ui.panels, [&](const OpenPanel& p) { return p.panel.get() == panel; });
        ui.panels.push_back({ObjectRef(panel), ObjectRef(defaultButton), ObjectRef(backButton)});
    }
    clear(world);
    select(world, defaultButton);
}

void UiSelection::closePanel(World& world, SceneObject* panel) {
    if (!panel) return;
    UiSelectionState& ui = world.uiSelection();
    dropGonePanels(ui);
    auto it = std::find_if(ui.panels.begin(), ui.panels.end(),
                           [&](const OpenPanel& p) { return p.panel.get() == panel; });
    if (it == ui.panels.end()) return;
    // Must be worked out before the erase, which invalidates the iterator. Closing a panel further
    // down leaves the selection alone.
    const bool wasTop = it + 1 == ui.panels.end();
    ui.panels.erase(it);
    if (!wasTop) return;
    // A selection made outside the closing panel (its exit chose where the
    // keys go next) stays if it can take them.
    SceneObject* kept = selected(world);
    // The panel is already off the stack here, so inScope tests against the panel that is now on
    // top, or allows everything when none is left.
    if (kept && !isUnder(*kept, *panel) && inScope(*kept)) return;
    clear(world);
    if (!ui.panels.empty()) select(world, ui.panels.back().defaultButton.get());
}

SceneObject* UiSelection::topPanel(World& world) {
    UiSelectionState& ui = world.uiSelection();
    dropGonePanels(ui);
    return ui.panels.empty() ? nullptr : ui.panels.back().panel.get();
}

void UiSelection::holdNavigation(World& world, SceneObject* holder) {
    world.uiSelection().navigationHolder = holder;
}

void UiSelection::reset(World& world) {
    UiSelectionState& ui = world.uiSelection();
    ui.panels.clear();
    ui.navigationHolder = {};
    // nextBackListener keeps counting, so an id given out before the reset cannot remove a
    // listener added after it.
    ui.backListeners.clear();
    clear(world);
}

bool UiSelection::back(World& world) {
    UiSelectionState& ui = world.uiSelection();
    // topPanel drops dead panels first, so a non-null result means panels.back() below is a live
    // entry.
    if (topPanel(world)) {
        SceneObject* button = ui.panels.back().backButton.get();
        auto* b = button ? button->getComponent<Button>() : nullptr;
        if (b && reachable(*b)) b->click();
        // An open panel uses up the key even when it has no back button or the button cannot be
        // reached; the listeners are not asked.
        return true;
    }
    const auto listeners = ui.backListeners;  // a listener may remove itself
    // Since the copy is walked, a listener removed by an earlier one in this same call still runs.
    for (const auto& [id, listener] : listeners) listener();
    return !listeners.empty();
}

int UiSelection::addBackListener(World& world, std::function<void()> listener) {
    UiSelectionState& ui = world.uiSelection();
    ui.backListeners.emplace_back(ui.nextBackListener, std::move(listener));
    return ui.nextBackListener++;
}

void UiSelection::removeBackListener(World& world, int id) {
    std::erase_if(world.uiSelection().backListeners,
                  [id](const auto& entry) { return entry.first == id; });
}

bool UiSelection::navigate(World& world, Vec2 dir) {
    SceneObject* from = selected(world);
    if (!from || !inScope(*from)) return false;
    World* w = &world;
    // Brings the canvases to the camera first, because the origin, the distances and the on-screen
    // test all use world positions.
    Canvas::followMainCamera(*w);
    Vec2 origin = from->position().xy();
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    w->forEachObject([&](SceneObject& o) {
        if (&o == from) return;
        auto* b = o.getComponent<Button>();
        if (!b || !reachable(*b) || !inScope(o)) return;
        Vec2 d = o.position().xy() - origin;
        float along = d.x * dir.x + d.y * dir.y;
        // Drops buttons behind or level with the start. The distances assume dir has length 1, as
        // the four passed by connectInput do.
        if (along <= 1e-4f) return;
        float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Prefer buttons straight ahead: sideways distance counts double.
        float score = along + 2 * across;
        // Going up, a button at (0, 3) scores 3 and one at (1, 2) scores 2 + 2 * 1 = 4, so the
        // farther but straight one wins. On equal scores the first one walked stays.
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    });
    if (!best) return false;
    select(world, &best->object());
    return true;
}

namespace {
// The first pressable component of an object: a Button that can be pressed,
// or another Clickable widget (a slider switch).
Clickable* pressable(SceneObject& o) {
    // A Button decides for its whole object: when it cannot be pressed, other clickable components
    // beside it are not tried.
    if (auto* b = o.getComponent<Button>()) return b->canPress() ? b : nullptr;
    for (const auto& c : o.components())
        if (!c->removed() && c->isActiveAndEnabled())
            if (auto* clickable = dynamic_cast<Clickable*>(c.get())) return clickable;
    return nullptr;
}
}  // namespace

bool UiSelection::submit(World& world) {
    SceneObject* s = selected(world);
    // A selection outside the top panel is kept but cannot be submitted while that panel is open.
    if (!s || !inScope(*s)) return false;
    // A selected button that cannot be reached (a closed panel's) is not pressed.
    if (auto* b = s->getComponent<Button>(); b && !reachable(*b)) return false;
    Clickable* target = pressable(*s);
    if (!target) return false;
    target->click();
    return true;
}

std::uint64_t UiSelection::pointerPressCount(World& world) {
    return world.uiSelection().pointerPresses;
}

Clickable* UiSelection::pointerPress(World& world, Vec2 p) {
    // Counted before the hit test, so presses that land on nothing count too.
    ++world.uiSelection().pointerPresses;
    ImageWidget* top = widgetAt(world, p);
    if (!top) return nullptr;
    // Only the front widget is asked. A plain panel image that catches hits therefore blocks the
    // buttons behind it, and the result is null.
    Clickable* target = pressable(top->object());
    if (target) target->click();
    return target;
}

ImageWidget* UiSelection::widgetAt(World& world, Vec2 p) {
    World* w = &world;
    Canvas::followMainCamera(world);
    ImageWidget* top = nullptr;
    w->forEachObject([&](SceneObject& o) {
        auto* img = o.getComponent<ImageWidget>();
        if (!img || !img->raycastTarget || !img->isActiveAndEnabled() ||
            !img->containsWorldPoint(p))
            return;
        // Follows the draw order: higher sortingOrder first, then higher z. With >= the later
        // object in the walk wins a full tie.
        if (!top || img->sortingOrder > top->sortingOrder ||
            (img->sortingOrder == top->sortingOrder &&
             o.position().z >= top->object().position().z))
            top = img;
    });
    return top;
}

int UiSelection::connectInput(World& world) {
    return world.input().addRawListener([&world](const RawInputEvent& e) {
        // Acts on the press only; releases would otherwise repeat each step.
        if (!e.down) return;
        const std::string& c = e.control;
        // A live holder takes just the arrows and the dpad away from navigation; submit and back
        // keep working.
        const bool held = static_cast<bool>(world.uiSelection().navigationHolder);
        if (held && (c == "upArrow" || c == "downArrow" || c == "leftArrow" || c == "rightArrow" ||
                     c.starts_with("dpad/")))
            return;
        if (c == "upArrow" || c == "dpad/up")
            navigate(world, {0, 1});
        else if (c == "downArrow" || c == "dpad/down")
            navigate(world, {0, -1});
        else if (c == "leftArrow" || c == "dpad/left")
            navigate(world, {-1, 0});
        else if (c == "rightArrow" || c == "dpad/right")
            navigate(world, {1, 0});
        else if (c == "enter" || c == "buttonSouth")
            submit(world);
        else if (c == "escape" || c == "acBack" || c == "start" || c == "select")
            back(world);
    });
}

}  // namespace engine
