/*
 * Builds an advert as a full-view card of ordinary scene objects inside the running world, then
 * removes it when its close button is pressed. AdvertSetup copies a scene's advert settings into
 * the session and the desktop service when it is created. Showing the card creates the backdrop,
 * texts and button under one root object and opens it as a UI panel; closing undoes both by
 * closing the panel and destroying that root.
 */
#include "engine/services/advert_desktop.h"

#include "engine/components/button.h"
#include "engine/components/camera.h"
#include "engine/components/canvas.h"
#include "engine/components/image_widget.h"
#include "engine/components/text.h"
#include "engine/components/ui_selection.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/services/session_services.h"

namespace engine {

namespace {

// Depth and drawing order above every HUD panel.
constexpr float kCardDepth = 95;
// Base of the card's layers: backdrop 90, button plate 91, texts 92, button label 93.
constexpr int kCardOrder = 90;

// `at` is relative to the parent, so the same helper serves the card and the button. The object is
// returned so that a caller can adjust its Text afterwards.
SceneObject* addText(World& world, SceneObject* parent, const char* name, const char* text, Vec2 at,
                     float size, Color colour) {
    SceneObject* o = world.createObject(name, parent);
    o->setLocalPosition({at.x, at.y, 0.1f});
    auto* t = o->addComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->setColor(colour);
    t->sortingOrder = kCardOrder + 2;
    return o;
}

}  // namespace

const std::string& advertGameId(Session& session) {
    return session.services().advertGameId;
}

void DesktopAdvert::show(World& world) {
    ++shown_;
    const Camera* camera = Camera::main(world);
    const float halfH = camera ? camera->halfHeight : 8;
    // Width follows from the 9:16 view: the fallback half height 8 gives 4.5, hence a 9 by 16
    // backdrop.
    const float halfW = halfH * 9.0f / 16.0f;

    SceneObject* card = world.createObject("AdvertCard");
    card->setPosition({0, 0, kCardDepth});
    card->addComponent<Canvas>();
    auto* backdrop = card->addComponent<ImageWidget>();
    backdrop->size = {2 * halfW, 2 * halfH};
    backdrop->setColor({0.07f, 0.09f, 0.2f, 1});
    backdrop->sortingOrder = kCardOrder;  // catches every press under the card
    card->addComponent<AdvertCard>();

    const Color gold{1, 0.84f, 0.35f, 1}, white{1, 1, 1, 1}, mint{0.6f, 0.95f, 0.75f, 1};
    addText(world, card, "Title", "MORE LILYHOP", {0, halfH * 0.55f}, 0.9f, gold);
    addText(world, card, "Line1", "ARCADE", {0, halfH * 0.25f}, 0.6f, mint);
    addText(world, card, "Line2", "six stages against the clock", {0, halfH * 0.25f - 0.7f}, 0.36f,
            white);
    addText(world, card, "Line3", "RETRO", {0, -halfH * 0.05f}, 0.6f, mint);
    addText(world, card, "Line4", "five homes, one timer bar", {0, -halfH * 0.05f - 0.7f}, 0.36f,
            white);
    addText(world, card, "Hint", "Esc or Enter closes", {0, -halfH * 0.8f}, 0.3f, white);

    SceneObject* close = world.createObject("Close", card);
    close->setLocalPosition({0, -halfH * 0.5f, 0.2f});
    auto* plate = close->addComponent<ImageWidget>();
    plate->size = {3.6f, 1.0f};
    plate->setColor({0.95f, 0.91f, 0.81f, 1});
    plate->sortingOrder = kCardOrder + 1;
    auto* button = close->addComponent<Button>();
    button->onClickTargets.push_back(ObjectRef(card));
    // The click handler is bound by text, so renaming AdvertCard or its Close method means
    // changing this string too.
    button->onClickMethods.push_back("AdvertCard.Close");
    auto* label = addText(world, close, "Label", "CLOSE", {0, 0}, 0.5f, {0.11f, 0.17f, 0.15f, 1});
    label->getComponent<Text>()->sortingOrder = kCardOrder + 3;
    UiSelection::openPanel(world, card, close, close);
}

void AdvertCard::Close() {
    // A repeated close on a card already being destroyed must not close the panel twice.
    if (object().isBeingDestroyed()) return;
    UiSelection::closePanel(world(), &object());
    world().destroy(&object());
}

void AdvertSetup::onCreate() {
    session().services().advertGameId = gameId;
    // Any other advert service fails the cast and keeps its own readiness.
    if (auto* desktop = dynamic_cast<DesktopAdvert*>(&advertService(session())))
        desktop->setReady(advertReady);
}

void registerAdvertComponents() {
    registerComponent<AdvertCard>();
    registerComponent<AdvertSetup>();
}

}  // namespace engine
