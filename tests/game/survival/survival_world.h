#pragma once
// A small survival field for the tests, built by hand: the wrap borders at
// x = +-5.5, the four column markers, a chunk at y = 0 (tagged "cur_BG", its
// BG_Manag listing six markers 1.9 apart), a frog on the chunk's bank, and
// stand-in templates whose copies the CopyLog records. Helpers make row
// objects and triggers and run the frame loop at the survival frame rate.
#include <memory>
#include <string>
#include <vector>

#include "../arcade/manager_test_kit.h"
#include "engine/base/log.h"
#include "engine/components/animator.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/prefs/preferences.h"
#include "engine/services/advert_service.h"
#include "game/arcade/shared_state.h"
#include "game/survival/BG_Manag.h"
#include "game/survival/Frg_Surv.h"
#include "game/survival/Surv_RiverObj.h"
#include "game/survival/survival_state.h"

namespace lilyhop::testing {

inline constexpr float kSurvFrame = 1.0f / 300;
inline constexpr float kT = 0.18f;  // the frog's hop time in these tests

inline void runSurv(engine::World& world, float seconds) {
    run(world, seconds, kSurvFrame);
}

// An advertising service that records what it is asked.
struct FakeAdverts : engine::AdvertService {
    bool ready = true;
    int shown = 0;
    std::string gameId;
    void initialise(const std::string& id) override { gameId = id; }
    bool isReady() const override { return ready; }
    void show(engine::World&) override { ++shown; }
};

class SurvivalWorld {
  public:
    SurvivalWorld() {
        engine::setLogToStderr(false);  // frogs without chunk lists report it
        world.session().setPreferences(&prefs);
        auto fake = std::make_unique<FakeAdverts>();
        adverts = fake.get();
        engine::setAdvertService(world.session(), std::move(fake));
        place("LeftBorder", "L_HorizReset", {-5.5f, 0, 0});
        place("RightBorder", "R_HorizReset", {5.5f, 0, 0});
        for (int k = 0; k < 4; ++k)
            place("Column" + std::to_string(k), "SpnPosit" + std::to_string(k),
                  {-3.0f + 2 * k, 0, 0});
        chunk = addChunk(0);
    }
    ~SurvivalWorld() { engine::setLogToStderr(true); }

    engine::SceneObject* place(const std::string& name, const std::string& tag, engine::Vec3 at) {
        engine::SceneObject* o = world.createObject(name);
        o->setTag(tag);
        o->setPosition(at);
        return o;
    }

    // A chunk at height y: its object tagged "cur_BG" with six markers.
    engine::SceneObject* addChunk(float y) {
        engine::SceneObject* c =
            place("Chunk" + std::to_string(static_cast<int>(y)), "cur_BG", {0, y, 0});
        auto* box = c->addComponent<engine::BoxCollider2D>();
        box->size = {8, 0.6f};
        box->isTrigger = true;
        auto* m = c->addComponent<BG_Manag>();
        for (int k = 0; k < 6; ++k) {
            engine::SceneObject* marker = world.createObject("Marker" + std::to_string(k), c);
            marker->setLocalPosition({0, 1.9f * (k + 1), 0});
            m->jmpPosit.emplace_back(marker);
        }
        return c;
    }

    // The frog at the bottom of the chunk, started and, unless `fresh`, past its first second.
    Frg_Surv* addFrog(bool fresh = false, std::vector<engine::TemplateRef> chunks = {}) {
        engine::SceneObject* o = place("Frog", "Player", {0, 0, 10});
        o->setLocalScale({0, 0, 1});
        auto* body = o->addComponent<engine::Rigidbody2D>();
        body->gravityScale = 0;
        body->fixedRotation = true;
        body->setMass(0.0001f);
        o->addComponent<engine::BoxCollider2D>()->size = {3.6f, 2.6f};
        o->addComponent<engine::SpriteRenderer>();
        o->addComponent<engine::Animator>()->frames = {{"Idle0", nullptr}};
        auto* f = o->addComponent<Frg_Surv>();
        f->jmpingTme = kT;
        f->curBG = chunk;
        f->BG_List = std::move(chunks);
        f->isStgs = AppManager_SurvRecord::in(world.session()).STA_isStgs;
        for (const char* name :
             {"SFX_NewFrgJmp", "SFX_Yipee", "SFX_Thd", "SFX_PrizeTckr", "Txt_1pt", "Txt_X3",
              "Exp_StarJmp", "Exp_FrgDeth", "Exp_HrtColl", "Prf_FlyinHrt"})
            templateField(*f, name) = kit.make(name);
        world.frame(kSurvFrame);
        if (!fresh) runSurv(world, 1.0f);
        return f;
    }

    static engine::TemplateRef& templateField(Frg_Surv& f, const std::string& name) {
        if (name == "SFX_NewFrgJmp") return f.SFX_NewFrgJmp;
        if (name == "SFX_Yipee") return f.SFX_Yipee;
        if (name == "SFX_Thd") return f.SFX_Thd;
        if (name == "SFX_PrizeTckr") return f.SFX_PrizeTckr;
        if (name == "Txt_1pt") return f.Txt_1pt;
        if (name == "Txt_X3") return f.Txt_X3;
        if (name == "Exp_StarJmp") return f.Exp_StarJmp;
        if (name == "Exp_FrgDeth") return f.Exp_FrgDeth;
        if (name == "Exp_HrtColl") return f.Exp_HrtColl;
        return f.Prf_FlyinHrt;
    }

    // A trigger with a tag at a place (a kill zone, a heart, a chunk trigger).
    engine::SceneObject* addTrigger(const std::string& tag, engine::Vec3 at,
                                    engine::Vec2 size = {1, 0.5f}) {
        engine::SceneObject* o = place(tag, tag, at);
        auto* box = o->addComponent<engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = true;
        return o;
    }

    // A row object with the landing judgement, its effects and texts as children.
    Surv_RiverObj* addRowObject(engine::Vec3 at, float push = 0, bool left = false,
                                const std::string& tag = "Plat_1pt") {
        engine::SceneObject* o = addTrigger(tag, at, {1.1f, 0.55f});
        o->setName("Item");
        auto* body = o->addComponent<engine::Rigidbody2D>();
        body->gravityScale = 0;
        body->fixedRotation = true;
        body->setMass(0.0001f);
        auto* item = o->addComponent<Surv_RiverObj>();
        item->sped = push;
        item->lft = left;
        for (const char* child : {"Body", "Green", "Blue", "Purple", "Perfect", "Good"}) {
            engine::SceneObject* c = world.createObject(child, o);
            if (std::string(child) == "Perfect" || std::string(child) == "Good")
                c->setActive(false);
        }
        item->mainSprt = o->findChild("Body");
        item->hitEff_Grn = o->findChild("Green");
        item->hitEff_Blu = o->findChild("Blue");
        item->hitEff_Purp = o->findChild("Purple");
        item->Txt_PerfJmp = o->findChild("Perfect");
        item->Txt_GoodJmp = o->findChild("Good");
        item->Exp_perf = kit.make("Exp_perf");
        item->Exp_Good = kit.make("Exp_Good");
        return item;
    }

    engine::SceneObject* frog() const { return world.findWithTag("Player"); }

    engine::Preferences prefs;  // in memory
    FakeAdverts* adverts = nullptr;
    engine::World world;
    TemplateKit kit;
    CopyLog log{world};
    engine::SceneObject* chunk = nullptr;
};

}  // namespace lilyhop::testing
