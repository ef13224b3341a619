#pragma once
// A tiny retro field for the retro tests: the two reference objects twelve
// units apart (one hop is 1 unit), a retro frog built as its template is
// (rigid body without gravity, trigger-entering box, RetroFrogCtrl with
// stand-in templates), lane objects with trigger boxes, and the frame loop
// at the retro rate.
#include <string>

#include "../arcade/manager_test_kit.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/retro/RetroFrogCtrl.h"
#include "game/retro/retro_state.h"

namespace lilyhop::testing {

// Frame length of a retro stage (300 frames per second).
inline constexpr float kRetroFrame = 1.0f / 300;

inline void runRetro(engine::World& world, float seconds) {
    run(world, seconds, kRetroFrame);
}

inline void resetRetroWorldRecords() {}

class RetroField {
  public:
    RetroField() {
        resetRetroWorldRecords();
        world.createObject("Bottom")->setTag("BottomReference");
        auto* top = world.createObject("Top");
        top->setTag("TopReference");
        top->setPosition({0, 12, 0});
    }

    // A retro frog at `at`, started by one frame.
    RetroFrogCtrl* addFrog(engine::Vec3 at = {0, 0, 0}) {
        engine::SceneObject* o = world.createObject("Frog");
        o->setTag("Player");
        o->setPosition(at);
        auto* body = o->addComponent<engine::Rigidbody2D>();
        body->gravityScale = 0;
        body->fixedRotation = true;
        auto* box = o->addComponent<engine::BoxCollider2D>();
        box->size = {0.5f, 0.5f};
        box->isTrigger = true;
        auto* f = o->addComponent<RetroFrogCtrl>();
        f->SFX_NewFrgJmp = kit.make("HopSound");
        f->SFX_BonusCollect = kit.make("BonusSound");
        f->Prf_DethFrg = kit.make("DeadFrog");
        f->Prf_SuccFrg = kit.make("HomeFrog");
        world.frame(kRetroFrame);
        return f;
    }

    // A trigger box with `tag` at `at`, drifting at `velocity` on a kinematic body when given.
    engine::SceneObject* addObject(const std::string& tag, engine::Vec3 at,
                                   engine::Vec2 size = {0.9f, 0.6f},
                                   const engine::Vec2* velocity = nullptr) {
        engine::SceneObject* o = world.createObject(tag);
        o->setTag(tag);
        o->setPosition(at);
        if (velocity) {
            auto* body = o->addComponent<engine::Rigidbody2D>();
            body->bodyType = "kinematic";
            body->setVelocity(*velocity);
        }
        auto* box = o->addComponent<engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = true;
        return o;
    }

    // Sets a direction flag and runs `seconds` (a hop lands in 0.1 s).
    void hop(bool& flag, float seconds = 0.2f) {
        flag = true;
        runRetro(world, seconds);
    }

    engine::SceneObject* frog() const { return world.findWithTag("Player"); }

    engine::World world;
    // The session records the tests drive.
    CtrlButtonsRecord& buttons = world.session().record<CtrlButtonsRecord>();
    UI_TextManagerRecord& scoreRecord = world.session().record<UI_TextManagerRecord>();
    TemplateKit kit;
    CopyLog log{world};
};

}  // namespace lilyhop::testing
