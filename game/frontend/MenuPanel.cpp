#include "game/frontend/MenuPanel.h"

#include <cmath>

#include "engine/components/button.h"
#include "engine/components/camera.h"
#include "engine/components/canvas.h"
#include "engine/components/ui_selection.h"
#include "engine/core/clickable.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/tween/tween.h"

namespace lilyhop {
namespace {

constexpr float kCentred = 0.01f;  // world units off the middle that still count as in view

bool isBackControl(const std::string& control) {
    return control == "escape" || control == "buttonEast";
}

// The selection is a live, active object the player can see.
bool selectionVisible() {
    engine::SceneObject* s = engine::UiSelection::selected();
    if (!s || !s->activeInHierarchy()) return false;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return true;
    engine::Vec2 d = s->position().xy() - cam->object().position().xy();
    return std::fabs(d.x) <= cam->halfWidth() && std::fabs(d.y) <= cam->halfHeight;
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
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return true;
    engine::Canvas::followMainCamera();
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
    listener_ = engine::inputSystem().addRawListener([this](const engine::RawInputEvent& e) {
        if (e.down && isBackControl(e.control)) goBack();
    });
}

void MenuPanel::onDisable() {
    engine::inputSystem().removeRawListener(listener_);
    listener_ = 0;
}

void MenuPanel::update(float) {
    const bool inView = restsInView();
    engine::SceneObject* first = defaultButton.get();
    const bool lost = engine::UiSelection::selected() != first && !selectionVisible();
    if (inView && first && (!wasInView_ || lost)) engine::UiSelection::select(first);
    wasInView_ = inView;
}

}  // namespace lilyhop
