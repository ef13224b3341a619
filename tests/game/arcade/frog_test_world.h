#pragma once
// A tiny arcade field for the frog tests: the two reference objects twelve
// units apart (so one hop is 1 unit), a frog at the origin built as its
// template would be (kinematic rigid body, solid box, sprite renderer,
// idle animation, FrgMain with stand-in templates), and helpers for lane
// objects with trigger or solid boxes.
#include <string>

#include "engine/components/animator.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/arcade/FrgMain.h"
#include "manager_test_kit.h"

namespace lilyhop::testing {

inline constexpr float kHopTime = 0.2f;    // jmpingTme
inline constexpr float kFrameGap = 0.02f;  // JmpAnimGap

class FrogWorld {
  public:
    FrogWorld() {
        world.createObject("Bottom")->setTag("BottomReference");
        auto* top = world.createObject("Top");
        top->setTag("TopReference");
        top->setPosition({0, 12, 0});
        stageRecord.isPlaying = true;
    }

    // A frog at `at`, started (one frame run) and, unless `fresh`, past its first second.
    FrgMain* addFrog(engine::Vec3 at = {0, 0, 0}, bool fresh = false, bool survivalFrog = false) {
        engine::SceneObject* o = world.createObject("Frog");
        o->setTag("Player");
        o->setPosition(at);
        auto* body = o->addComponent<engine::Rigidbody2D>();
        body->bodyType = "kinematic";
        body->gravityScale = 0;
        body->fixedRotation = true;
        o->addComponent<engine::BoxCollider2D>()->size = {0.4f, 0.4f};
        o->addComponent<engine::SpriteRenderer>();
        auto* idle = o->addComponent<engine::Animator>();
        idle->frames = {{"Idle0", nullptr}};
        auto* f = o->addComponent<FrgMain>();
        f->jmpingTme = kHopTime;
        f->JmpAnimGap = kFrameGap;
        f->isSurvFrg = survivalFrog;
        engine::SpriteRef* frames[] = {&f->FrgJmp_Spr0, &f->FrgJmp_Spr1, &f->FrgJmp_Spr2,
                                       &f->FrgJmp_Spr3, &f->FrgJmp_Spr4, &f->FrgJmp_Spr5,
                                       &f->FrgJmp_Spr6, &f->FrgJmp_Spr7, &f->FrgJmp_Spr8};
        for (int k = 0; k < 9; ++k) frames[k]->name = "Hop" + std::to_string(k);
        f->SFX_DethJin0 = kit.make("Jingle0");
        f->SFX_DethJin1 = kit.make("Jingle1");
        f->SFX_DethJin2 = kit.make("Jingle2");
        f->SFX_NewFrgJmp = kit.make("HopSound");
        f->SFX_BnsHit = kit.make("BonusSound");
        f->SFX_FlyHit = kit.make("FlySound");
        f->SFX_TmeBnsAdd = kit.make("SecondsSound");
        f->Prf_SussFrg = kit.make("ArrivedFrog");
        f->Text_1pt = kit.make("Text_1pt");
        f->Text_RchTarg = kit.make("Text_RchTarg");
        f->Text_Bns10 = kit.make("Text_Bns10");
        f->Text_Bns20 = kit.make("Text_Bns20");
        f->Text_Bns30 = kit.make("Text_Bns30");
        f->Text_Bns40 = kit.make("Text_Bns40");
        f->Text_Bns50 = kit.make("Text_Bns50");
        f->Text_Bns100 = kit.make("Text_Bns100");
        f->Text_Bns50fly = kit.make("Text_Bns50fly");
        f->Text_TmeBns10 = kit.make("Text_TmeBns10");
        f->Text_TmeBns20 = kit.make("Text_TmeBns20");
        f->Text_TmeBns30 = kit.make("Text_TmeBns30");
        world.frame(kFrame);
        if (!fresh) run(world, 1.0f);
        return f;
    }

    // A lane object with a box of `size` at `at`: a trigger unless `solid`.
    engine::SceneObject* addLaneObject(const std::string& tag, engine::Vec3 at,
                                       engine::Vec2 size = {6, 0.4f}, bool solid = false) {
        return laneObject(tag, at, size, solid, nullptr);
    }

    // A river object (trigger) drifting at `velocity` on a kinematic body.
    engine::SceneObject* addDrifter(const std::string& tag, engine::Vec3 at,
                                    engine::Vec2 velocity) {
        return laneObject(tag, at, {20, 0.4f}, false, &velocity);
    }

    engine::SceneObject* laneObject(const std::string& tag, engine::Vec3 at, engine::Vec2 size,
                                    bool solid, const engine::Vec2* velocity) {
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
        box->isTrigger = !solid;
        return o;
    }

    // Asks for a hop in the direction of `flag` and runs `seconds` (the hop lands in kHopTime).
    void hop(bool& flag, float seconds = 0.5f) {
        flag = true;
        run(world, seconds);
    }

    engine::SceneObject* frog() const { return world.findWithTag("Player"); }
    int deathJingles() const {
        return log.count("Jingle0") + log.count("Jingle1") + log.count("Jingle2");
    }

    engine::World world;
    // The session records the tests drive.
    AppManagerRecord& stageRecord = world.session().record<AppManagerRecord>();
    CtrlButtonsRecord& buttons = world.session().record<CtrlButtonsRecord>();
    FrgDthUIRecord& roadDeath = world.session().record<FrgDthUIRecord>();
    FrgDthUI_RvrRecord& riverDeath = world.session().record<FrgDthUI_RvrRecord>();
    ObjGenRecord& rows = world.session().record<ObjGenRecord>();
    StgTmeManagerRecord& clockRecord = world.session().record<StgTmeManagerRecord>();
    Surv_AppManagerRecord& testMode = world.session().record<Surv_AppManagerRecord>();
    UI_TextManagerRecord& scoreRecord = world.session().record<UI_TextManagerRecord>();
    TemplateKit kit;
    CopyLog log{world};
};

}  // namespace lilyhop::testing
