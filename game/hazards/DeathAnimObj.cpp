/*
 * Plays its pictures as a chain of delayed calls, each step passing its successor's name to
 * showFrame(), and ends by destroying the object. Mind the spelling: the Sprite methods are the
 * steps, the Sprit fields the pictures.
 */
#include "game/hazards/DeathAnimObj.h"

#include "engine/components/sprite_renderer.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace lilyhop {

void DeathAnimObj::start() {
    S_Rend = object().getComponent<engine::SpriteRenderer>();
    invoke("Sprite0", 0);
}

void DeathAnimObj::Sprite0() {
    showFrame(Sprit0, "Sprite1");
}
void DeathAnimObj::Sprite1() {
    showFrame(Sprit1, "Sprite2");
}
void DeathAnimObj::Sprite2() {
    showFrame(Sprit2, "Sprite3");
}
void DeathAnimObj::Sprite3() {
    showFrame(Sprit3, "Sprite4");
}
void DeathAnimObj::Sprite4() {
    showFrame(Sprit4, "Sprite5");
}
void DeathAnimObj::Sprite5() {
    showFrame(Sprit5, "Sprite6");
}
void DeathAnimObj::Sprite6() {
    // With animTmr at 0.1 this last picture shows from 0.6 s to 0.7 s after start.
    showFrame(Sprit6, "Sprite7");
}

void DeathAnimObj::Sprite7() {
    world().destroy(&object());
}

void DeathAnimObj::showFrame(const engine::SpriteRef& frame, const char* next) {
    if (engine::SpriteRenderer* rend = S_Rend.get()) rend->sprite = frame;
    invoke(next, animTmr);
}

}  // namespace lilyhop
