/*
 * Runs a target entirely on tweens started once in start, with no update of its own. The sweep and
 * the pulse go on until a touch by the frog ends the sweep and onTriggerEnter judges it from the x
 * distance at that moment. A hit pays through paySurvivalPoints, with the amount chosen from the
 * session's multiplier flag.
 */
#include "game/survival/TargMange.h"

#include <cmath>

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "game/survival/survival_state.h"

namespace lilyhop {

using engine::linearOver;

void TargMange::describe(engine::TypeBuilder<TargMange>& t) {
    t.field("mveDist", &TargMange::mveDist);
    t.field("mveTme", &TargMange::mveTme);
    t.field("yPosit", &TargMange::yPosit);
    t.field("Txt_Clr", &TargMange::Txt_Clr);
    t.field("Exp_TargColl", &TargMange::Exp_TargColl);
    t.field("SFX_TargFail", &TargMange::SFX_TargFail);
}

void TargMange::start() {
    engine::SceneObject& self = object();
    engine::fadeTo(self, 0.5f, linearOver(0, 0.01f));
    engine::TweenArgs pulse = linearOver(0.1f);
    pulse.loop = engine::Loop::pingPong;
    engine::scaleBy(self, engine::xy(1.2f, 1.2f), pulse);
    if (session().random().integer(0, 2) == 0) world().destroy(&self);
    if (const engine::SceneObject* row = yPosit.get())
        self.setPosition({self.position().x, row->position().y, 0});
    // Drawn before the sweep is built, which takes its duration from it. With the defaults, 2
    // units in 2 to 3 s give a speed between about 0.67 and 1 unit per second.
    mveTme = session().random().real(mveTme - 1, mveTme);
    engine::TweenArgs sweep = linearOver(mveTme);
    sweep.loop = engine::Loop::pingPong;
    engine::moveBy(self, {.x = mveDist}, sweep);
}

void TargMange::onTriggerEnter(engine::Collider2D& other) {
    engine::SceneObject& frog = other.object();
    if (!frog.compareTag("Player")) return;
    engine::SceneObject& self = object();
    // The move of zero length ends the endless sweep. The position is read only after this, so
    // that the copies appear where the target stopped.
    engine::moveBy(self, {.x = 0}, linearOver(0));
    if (auto* body = self.getComponent<engine::Rigidbody2D>()) body->setVelocity({0, 0});
    const engine::Vec3 at = self.position();
    hitXpositDiff = std::fabs(at.x - frog.position().x);
    // The limit itself is excluded. A target at x 1.0 and a frog at 1.3 are 0.3 apart, a hit; a
    // frog at 1.5 misses.
    if (hitXpositDiff < kHitWithin) {
        engine::instantiate(world(), Txt_Clr, at, {0, 0, 0});
        engine::instantiate(world(), Exp_TargColl, at, {0, 0, 0});
        engine::fadeTo(self, 0, linearOver(1));
        paySurvivalPoints(session(),
                          AppManager_SurvRecord::in(session()).multIsActv ? kMultPoints : kPoints);
    } else {
        engine::fadeTo(self, 0, linearOver(0.6f, 0.01f));
        engine::shakePosition(self, {.x = 0.2f}, linearOver(0.2f));
        // This copy is made at the world origin, unlike the two copies of a hit, which appear at
        // the target.
        engine::instantiate(world(), SFX_TargFail, {0, 0, 0});
    }
}

}  // namespace lilyhop
