#include "game/arcade/StgTmeManager.h"

#include "engine/core/scene_object.h"
#include "game/arcade/arcade_number_text.h"

namespace lilyhop {

namespace {

// The text widget on the object, or on one of its children (hidden ones too,
// since the red display starts hidden).
engine::Text* textOf(const engine::ObjectRef& holder) {
    engine::SceneObject* o = holder.get();
    if (!o) return nullptr;
    if (auto* text = o->getComponent<engine::Text>()) return text;
    return o->getComponentInChildren<engine::Text>(true);
}

}  // namespace

void StgTmeManager::start() {
    showDisplay(false);
    // Still the time left from the previous stage (or 0 after launch) until setTmr runs.
    write(fixedTwoText(rec().tmr));
    invoke("setTmr", 0.01f);
    invoke("allowStart", 2.0f);
}

void StgTmeManager::setTmr() {
    rec().tmr = stage().static_stgTme;
    write(fixedTwoText(rec().tmr));
}

void StgTmeManager::allowStart() {
    couldStart = true;
}

void StgTmeManager::onCreate() {
    // Frozen while no play runs (awaiting the first frog, stage clear, game over).
    object().setProcessMode(engine::ProcessMode::WhilePlaying);
}

void StgTmeManager::update(float dt) {
    if (couldStart) {
        rec().tmr -= dt;
        write(clockText(rec().tmr));
        if (rec().tmr <= 10 && !TenSecLeft) {
            TenSecLeft = true;
            showDisplay(true);
        }
        // At exactly 10 s both switches fire and the white display wins.
        if (rec().tmr >= 10 && TenSecLeft) {
            TenSecLeft = false;
            showDisplay(false);
        }
    }
    if (rec().tmr <= 0 && couldStart) {
        couldStart = false;
        stage().outOfTime = true;
        write(kClockOutText);
    }
}

void StgTmeManager::showDisplay(bool red) {
    thisText = textOf(red ? Text_Red : Text_White);
    if (engine::SceneObject* shown = (red ? Text_Red : Text_White).get()) shown->setActive(true);
    if (engine::SceneObject* hidden = (red ? Text_White : Text_Red).get()) hidden->setActive(false);
}

void StgTmeManager::write(const std::string& line) {
    if (engine::Text* text = thisText.get()) text->text = line;
}

}  // namespace lilyhop
