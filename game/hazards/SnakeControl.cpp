/*
 * Start launches the snake and sets off two chains of named calls: the endless crawl frames and
 * the delayed switching on of the collider. Trigger entries then either arm the removal polled
 * each frame, destroy the snake at once, or pause it until ReStatMve. Start and restart share one
 * push, so both use the strength drawn once at start.
 */
#include "game/hazards/SnakeControl.h"

#include "engine/components/sprite_renderer.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/hazards/lane_drift.h"

namespace lilyhop {

void SnakeControl::start() {
    if (auto* box = object().getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    // Must be drawn before push(), which reads it.
    sped = session().random().real(kMinSped, kMaxSped);
    rb = object().getComponent<engine::Rigidbody2D>();
    push();
    // Left empty for a new snake; every use of s_Rend checks for that.
    if (!isNewSnk) s_Rend = object().getComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* rend = s_Rend.get()) rend->sprite = sprite_Dis0;
    invoke("sprite0", kCrawlFrameTime);
    invoke("TurnOnColl", kHarmlessTime);
}

void SnakeControl::update(float) {
    removal_.poll(world());
}

void SnakeControl::onTriggerEnter(engine::Collider2D& other) {
    const engine::SceneObject& touched = other.object();
    // Side and border must match, so a snake that starts by its near border is not removed there.
    const bool farBorder = (touched.compareTag(kLeftBorderTag) && left) ||
                           (touched.compareTag(kRightBorderTag) && !left);
    // The first entry sets the time; entering again does not put it off.
    if (farBorder && !removal_.armed()) removal_.arm(object(), kBorderRemovalDelay);
    if (touched.compareTag("SnakeKillColl")) world().destroy(&object());
    if (touched.compareTag("Player")) {
        // The restart adds a push to whatever velocity the body has, so it must begin from rest to
        // give the old speed.
        if (engine::Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
        if (engine::SpriteRenderer* rend = s_Rend.get()) rend->setEnabled(false);
        engine::instantiate(world(), SnkDethAnim, object().position(), {0, 0, 0});
        // Counts one for each ReStatMve call scheduled below, so the two must stay paired.
        ++pendingRestarts_;
        invoke("ReStatMve", kEatingTime);
    }
}

void SnakeControl::sprite0() {
    showFrame(sprite_Dis0, "sprite1");
}
void SnakeControl::sprite1() {
    showFrame(sprite_Dis1, "sprite2");
}
void SnakeControl::sprite2() {
    showFrame(sprite_Dis2, "sprite3");
}
void SnakeControl::sprite3() {
    showFrame(sprite_Dis3, "sprite0");
}

void SnakeControl::TurnOnColl() {
    if (auto* box = object().getComponent<engine::BoxCollider2D>()) box->setEnabled(true);
}

void SnakeControl::ReStatMve() {
    // With catches at 0 s and 0.4 s, the call at 1 s lowers the count from 2 to 1 and returns; the
    // one at 1.4 s reaches 0 and restarts the snake.
    if (pendingRestarts_ > 0 && --pendingRestarts_ > 0) return;  // a later catch holds it on
    if (engine::SpriteRenderer* rend = s_Rend.get()) rend->setEnabled(true);
    push();
}

void SnakeControl::push() {
    if (engine::Rigidbody2D* body = rb.get()) pushLaneObject(*body, sped, left);
}

void SnakeControl::showFrame(const engine::SpriteRef& frame, const char* next) {
    if (engine::SpriteRenderer* rend = s_Rend.get()) rend->sprite = frame;
    // Scheduled even without a renderer, so the chain never breaks; a full round of four frames
    // takes 0.4 s. The name must match a method registered in describe().
    invoke(next, kCrawlFrameTime);
}

}  // namespace lilyhop
