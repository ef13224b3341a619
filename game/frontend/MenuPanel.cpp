#include "game/frontend/MenuPanel.h"

#include <cmath>

#include "engine/components/button.h"
#include "engine/components/camera.h"
#include "engine/components/canvas.h"
#include "engine/components/ui_selection.h"
#include "engine/core/clickable.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/tween/tween.h"

namespace lilyhop {
namespace {

constexpr float kCentred = 0.01f;  // world units off the middle that still count as in view

// The selection is a live, active object the player can see.
bool selectionVisible(engine::World& world) {
    engine::SceneObject* s = engine::UiSelection::selected(world);
    if (!s || !s->activeInHierarchy()) return false;
    engine::Camera* cam = engine::Camera::main(world);
    if (!cam) return true;
    engine::Vec2 d = s->position().xy() - cam->object().position().xy();
    return std::fabs(d.x) <= cam->halfWidth() && std::fabs(d.y) <= cam->halfHeight;
}

bool isUnder(const engine::SceneObject& o, const engine::SceneObject& root) {
    for (const engine::SceneObject* at = &o; at; at = at->parent())
        if (at == &root) return true;
    return false;
}

engine::Clickable* pressableOf(engine::SceneObject& o) {
    if (auto* b = o.getComponent<engine::Button>()) return b;
    for (const auto& c : o.components())
        if (auto* clickable = dynamic_cast<engine::Clickable*>(c.get())) return clickable;
    return nullptr;
}

}  // namespace

bool MenuPanel::restsInView() const {
    if (!object().activeInHierarchy() || engine::tweenCount(object()) > 0) return false;
    engine::Camera* cam = engine::Camera::main(world());
    if (!cam) return true;
    engine::Canvas::followMainCamera(world());
    return std::fabs(object().position().x - cam->object().position().x) < kCentred;
}

bool MenuPanel::goBack() {
    engine::SceneObject* back = backButton.get();
    if (!back || !restsInView()) return false;
    engine::Clickable* target = pressableOf(*back);
    if (!target) return false;
    target->click();
    return true;
}

void MenuPanel::onEnable() {
    wasInView_ = false;
    // Escape and the other back keys reach the open panel through the
    // selection's back input; the pad's east button is a menu's own back.
    listener_ = world().input().addRawListener([this](const engine::RawInputEvent& e) {
        if (e.down && e.control == "buttonEast" &&
            engine::UiSelection::topPanel(world()) == &object())
            goBack();
    });
}

void MenuPanel::onDisable() {
    world().input().removeRawListener(listener_);
    listener_ = 0;
    if (wasInView_) close();
    wasInView_ = false;
}

void MenuPanel::close() {
    // The button that led away (OPTIONS, QUIT, a carousel button) is where
    // the keys come back to.
    engine::SceneObject* s = engine::UiSelection::selected(world());
    if (s && s != &object() && isUnder(*s, object())) resumeButton_ = s;
    engine::UiSelection::closePanel(world(), &object());
}

engine::SceneObject* MenuPanel::openingButton() const {
    engine::SceneObject* back = resumeButton_.get();
    if (back && back->activeInHierarchy())
        if (auto* b = back->getComponent<engine::Button>(); b && b->canPress()) return back;
    return defaultButton.get();
}

void MenuPanel::update(float) {
    const bool inView = restsInView();
    engine::SceneObject* first = defaultButton.get();
    if (inView && !wasInView_) {
        // At rest in view: the panel owns the keys, from its default button
        // or, coming back, from the button that led away.
        engine::UiSelection::openPanel(world(), &object(), openingButton(), backButton.get());
    } else if (!inView && wasInView_) {
        close();
    } else if (inView && first && engine::UiSelection::topPanel(world()) == &object() &&
               engine::UiSelection::selected(world()) != first && !selectionVisible(world())) {
        engine::UiSelection::select(world(), first);
    }
    wasInView_ = inView;
}

}  // namespace lilyhop
