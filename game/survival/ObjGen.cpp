/*
 * Stacks rows upwards in alternating directions: a batch on creation, then at most one per frame
 * when the shared flag asks.
 */
#include "game/survival/ObjGen.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"

namespace lilyhop {

void ObjGen::onCreate() {
    // With the default fields these rows take y 0 to 11.7 and leave curYSpnPosit near 13.
    for (int i = 0; i < kFirstRows; ++i) makeRow();
    if (engine::SceneObject* spawn = frg_SpnPosit.get()) {
        const engine::Vec3 at = spawn->position();
        spawn->setPosition({0, -yIncr, at.z});
    }
}

void ObjGen::makeRow() {
    engine::instantiate(world(), spnLft ? lft_0 : rgt_0, {0, curYSpnPosit, kRowDepth}, {0, 0, 0});
    spnLft = !spnLft;
    curYSpnPosit += yIncr;
}

void ObjGen::update(float) {
    if (!rec().genNewRw) return;
    rec().genNewRw = false;
    makeRow();
}

}  // namespace lilyhop
