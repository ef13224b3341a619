#pragma once
// A small field for the platform-hopping tests: the wrap borders at x = -6
// and +6, a frog built as the shipped template builds it (resting scale
// 0.14 x 0.19, trigger-judged box, rigid body without gravity, FrgMain_Surv
// with stand-in templates), disks and kill objects drifting on kinematic
// bodies, a follow camera, and a log of copies and scene loads.
#include <string>
#include <vector>

#include "../arcade/manager_test_kit.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/arcade/shared_state.h"
#include "game/survival/FrgMain_Surv.h"
#include "game/survival/ObjGen.h"
#include "game/survival/Surv_AppManager.h"
#include "game/survival/camFllw.h"
#include "game/survival/register_survival_test.h"

namespace lilyhop::testing {

// Frames of the survival scenes (300 per second).
inline constexpr float kSurvFrame = 1.0f / 300;

class TestField {
  public:
    TestField() {
        testMode.isPlaying = true;
        border("LeftBorder", "L_HorizReset", -6);
        border("RightBorder", "R_HorizReset", 6);
        world.setSceneLoader(
            [this](engine::World&, const std::string& name) { loads.push_back(name); });
    }

    // The frog at `at`, after its first frame (its lock opens at once).
    FrgMain_Surv* addFrog(engine::Vec3 at = {0, 0, 10}) {
        engine::SceneObject* o = world.createObject("Frog");
        o->setTag("Player");
        o->setPosition(at);
        o->setLocalScale({FrgMain_Surv::kRestScaleX, FrgMain_Surv::kRestScaleY, 1});
        auto* body = o->addComponent<engine::Rigidbody2D>();
        body->gravityScale = 0;
        body->fixedRotation = true;
        o->addComponent<engine::BoxCollider2D>()->size = {4.3f, 2.6f};  // 0.6 x 0.5 in the world
        auto* f = o->addComponent<FrgMain_Surv>();
        f->SFX_NewFrgJmp = kit.make("HopSound");
        f->Text_1pt = kit.make("Text_1pt");
        f->WF_1pt = kit.make("Flash1");
        f->WF_2pt = kit.make("Flash2");
        f->WF_3pt = kit.make("Flash3");
        f->SFX_JmpLnd_0 = kit.make("Land0");
        f->SFX_JmpLnd_1 = kit.make("Land1");
        f->SFX_JmpLnd_2 = kit.make("Land2");
        f->jmpGapLmt = 2.0f;
        step(2);
        return f;
    }

    // A trigger box of `size` tagged `tag` at `at`, drifting at `velocity`.
    engine::SceneObject* addDrifter(const std::string& tag, engine::Vec3 at, engine::Vec2 velocity,
                                    engine::Vec2 size = {1.9f, 0.9f}) {
        engine::SceneObject* o = world.createObject(tag);
        o->setTag(tag);
        o->setPosition(at);
        auto* body = o->addComponent<engine::Rigidbody2D>();
        body->bodyType = "kinematic";
        body->setVelocity(velocity);
        auto* box = o->addComponent<engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = true;
        return o;
    }

    // A camera at height `y` following with `yOffs`.
    engine::SceneObject* addCamera(float y, float yOffs) {
        engine::SceneObject* o = world.createObject("Camera");
        o->setPosition({0, y, 0});
        o->addComponent<camFllw>()->yOffs = yOffs;
        return o;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.frame(kSurvFrame);
    }
    void runFor(float seconds) { run(world, seconds, kSurvFrame); }
    // Asks for a hop with `flag` and runs `seconds`.
    void hop(bool& flag, float seconds) {
        flag = true;
        runFor(seconds);
    }

    engine::SceneObject* frog() const { return world.findWithTag("Player"); }
    // The landing sounds in the order played: 0, 1, 2 for Land0 .. Land2.
    std::vector<int> landings() const {
        std::vector<int> out;
        for (const std::string& c : log.copies)
            if (c.rfind("Land", 0) == 0) out.push_back(c[4] - '0');
        return out;
    }

    engine::World world;
    // The session records the tests drive.
    CtrlButtonsRecord& buttons = world.session().record<CtrlButtonsRecord>();
    ObjGenRecord& rows = world.session().record<ObjGenRecord>();
    Surv_AppManagerRecord& testMode = world.session().record<Surv_AppManagerRecord>();
    UI_TextManagerRecord& scoreRecord = world.session().record<UI_TextManagerRecord>();
    TemplateKit kit;
    CopyLog log{world};
    std::vector<std::string> loads;

  private:
    void border(const char* name, const char* tag, float x) {
        engine::SceneObject* o = world.createObject(name);
        o->setTag(tag);
        o->setPosition({x, 0, 0});
    }
};

}  // namespace lilyhop::testing
