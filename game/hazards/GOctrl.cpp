/*
 * Sets an object drifting with a single push and from then on checks its position against two
 * borders. start() settles speed, facing, borders and size before it pushes, since nothing in
 * update() drives the motion. update() either moves the object to the opposite border or destroys
 * it there. The optional frame cycle runs apart from this, as a ring of delayed calls that pass
 * through showFrame().
 */
#include "game/hazards/GOctrl.h"

#include "engine/base/log.h"
#include "engine/components/image_widget.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "game/arcade/shared_state.h"
#include "game/hazards/lane_drift.h"

namespace lilyhop {

void GOctrl::start() {
    // Has to come before the push below, which uses the raised value; changing speed after that
    // does not alter the drift.
    speed = raisedLaneSpeed(speed, isRetro, session().record<AppManagerRecord>().lap);
    // Before the wide-field shrink, which keeps the sign.
    faceTravel(object(), drawnFacing, left);
    L_HorizReset = world().findWithTag(kLeftBorderTag);
    R_HorizReset = world().findWithTag(kRightBorderTag);
    engine::SceneObject* leftBorder = L_HorizReset.get();
    engine::SceneObject* rightBorder = R_HorizReset.get();
    if (leftBorder && rightBorder) {
        scrWdth = rightBorder->position().x - leftBorder->position().x;
        // Borders at -6 and 6 give a width of 12, so the object shrinks; at -4 and 4 the width is
        // 8 and the size stays.
        if (scrWdth >= kWideField) {
            engine::scaleBy(object(), engine::xy(kWideFieldScale, kWideFieldScale),
                            {.time = 0.0f, .ease = engine::Ease::linear});
        }
    }
    rb = object().getComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = rb.get()) pushLaneObject(*body, speed, left);
    if (Animte) invoke("FrtSprt", SprtCge2);
    if (auto* img = object().getComponent<engine::ImageWidget>()) img->raycastTarget = false;
}

void GOctrl::update(float) {
    engine::SceneObject* leftBorder = L_HorizReset.get();
    engine::SceneObject* rightBorder = R_HorizReset.get();
    if (!leftBorder || !rightBorder) return;
    if (object().position().x <= leftBorder->position().x && left) {
        if (isLeftSnake) {
            world().destroy(&object());
            return;
        }
        setLaneX(object(), rightBorder->position().x);
    }
    // An object just wrapped from the left border stands on this one and meets the position test;
    // !left keeps it from jumping straight back.
    if (object().position().x >= rightBorder->position().x && !left) {
        if (isRightSnake) {
            world().destroy(&object());
            return;
        }
        setLaneX(object(), leftBorder->position().x);
    }
}

std::string GOctrl::collisionLine(const engine::Collider2D& other) {
    return other.object().name() + " (" + other.type().name + ")";
}

void GOctrl::onCollision(engine::Collider2D& other) {
    engine::log(collisionLine(other));
}

void GOctrl::FrtSprt() {
    showFrame(Sprt_Frt, "ScndSprt", SprtCge1);
}

void GOctrl::ScndSprt() {
    showFrame(Sprt_Snd, (is8Sprt || is4Sprt) ? "ThrdSprt" : "FrtSprt", SprtCge2);
}

void GOctrl::ThrdSprt() {
    showFrame(Sprt_Thrd, "FthSprt", SprtCge3);
}

void GOctrl::FthSprt() {
    // A four-frame cycle lasts SprtCge1 + SprtCge2 + SprtCge3 + SprtCge4; the eight-frame one adds
    // four more times SprtCge1.
    showFrame(Sprt_Fth, is8Sprt ? "FithSprt" : "FrtSprt", SprtCge4);
}

void GOctrl::FithSprt() {
    showFrame(Sprt_Fith, "SxthSprt", SprtCge1);
}
void GOctrl::SxthSprt() {
    showFrame(Sprt_Sxth, "SventhSprt", SprtCge1);
}
void GOctrl::SventhSprt() {
    showFrame(Sprt_Sventh, "EgthSprt", SprtCge1);
}
void GOctrl::EgthSprt() {
    showFrame(Sprt_Egth, "FrtSprt", SprtCge1);
}

void GOctrl::showFrame(const engine::SpriteRef& frame, const char* next, float after) {
    if (auto* img = object().getComponent<engine::ImageWidget>()) img->sprite = frame;
    // Scheduled even without an image widget, so the chain keeps running.
    invoke(next, after);
}

}  // namespace lilyhop
