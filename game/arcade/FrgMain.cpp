#include "game/arcade/FrgMain.h"

#include <cmath>

#include "engine/components/animator.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "game/arcade/hop_frames.h"
#include "game/arcade/test_mode_flags.h"

namespace lilyhop {

namespace {

// The field between the two reference objects is this many hops high.
constexpr float kHopsPerField = 12;
// Hop length of the platform-hopping test mode, world units.
constexpr float kTestModeHop = 1.3f;
// Depth of the pop-ups.
constexpr float kPopUpDepth = 88;
// Depth of the arrival effect, and its lift above the slot.
constexpr float kArrivalDepth = 84;
constexpr float kArrivalLift = 0.25f;
// A fly within this distance of a slot's centre, in x and in y, sits on it
// (flies are placed 0.25 above the centre).
constexpr float kFlyOnSlotReach = 0.5f;

constexpr const char* kSlotTags[4] = {"Target0", "Target1", "Target2", "Target3"};

bool* slotFlag(AppManagerRecord& stage, int slot) {
    switch (slot) {
        case 0:
            return &stage.target0Done;
        case 1:
            return &stage.target1Done;
        case 2:
            return &stage.target2Done;
        default:
            return &stage.target3Done;
    }
}

void copyAt(engine::World& world, const engine::TemplateRef& templ, engine::Vec3 at) {
    engine::instantiate(world, templ, at, {0, 0, 0});
}

void play(engine::World& world, const engine::TemplateRef& sound) {
    engine::instantiate(world, sound, {0, 0, 0});
}

}  // namespace

void FrgMain::describe(engine::TypeBuilder<FrgMain>& t) {
    t.field("jmpingTme", &FrgMain::jmpingTme);
    t.field("JmpAnimGap", &FrgMain::JmpAnimGap);
    t.field("isSurvFrg", &FrgMain::isSurvFrg);
    t.field("SFX_DethJin0", &FrgMain::SFX_DethJin0);
    t.field("SFX_DethJin1", &FrgMain::SFX_DethJin1);
    t.field("SFX_DethJin2", &FrgMain::SFX_DethJin2);
    t.field("SFX_NewFrgJmp", &FrgMain::SFX_NewFrgJmp);
    t.field("SFX_BnsHit", &FrgMain::SFX_BnsHit);
    t.field("SFX_FlyHit", &FrgMain::SFX_FlyHit);
    t.field("SFX_TmeBnsAdd", &FrgMain::SFX_TmeBnsAdd);
    t.field("Prf_SussFrg", &FrgMain::Prf_SussFrg);
    t.field("Text_1pt", &FrgMain::Text_1pt);
    t.field("Text_RchTarg", &FrgMain::Text_RchTarg);
    t.field("Text_Bns10", &FrgMain::Text_Bns10);
    t.field("Text_Bns20", &FrgMain::Text_Bns20);
    t.field("Text_Bns30", &FrgMain::Text_Bns30);
    t.field("Text_Bns40", &FrgMain::Text_Bns40);
    t.field("Text_Bns50", &FrgMain::Text_Bns50);
    t.field("Text_Bns100", &FrgMain::Text_Bns100);
    t.field("Text_Bns50fly", &FrgMain::Text_Bns50fly);
    t.field("Text_TmeBns10", &FrgMain::Text_TmeBns10);
    t.field("Text_TmeBns20", &FrgMain::Text_TmeBns20);
    t.field("Text_TmeBns30", &FrgMain::Text_TmeBns30);
    t.method("AllwJmp", &FrgMain::AllwJmp);
    t.method("AllwColli", &FrgMain::AllwColli);
    describeHopFrames(t);
    t.method("AddTme", &FrgMain::AddTme);
    t.method("ChkRoadDeth", &FrgMain::ChkRoadDeth);
}

// ---------------------------------------------------------------- start

void FrgMain::start() {
    // A press made before this frog existed must not make it hop.
    buttons().clearAll();
    thsAnim = object().getComponent<engine::Animator>();

    lowerReference = world().findWithTag("BottomReference");
    upperReference = world().findWithTag("TopReference");
    // Without both references the hop length stays as it is; the rest of the
    // start still runs so the frog is locked and untouchable as usual.
    if (lowerReference && upperReference)
        jmpAmt = (upperReference->position().y - lowerReference->position().y) / kHopsPerField;

    // A new frog cannot hop during its first second.
    cnJmp = false;
    invoke("AllwJmp", 1.0f);
    rigBdy = object().getComponent<engine::Rigidbody2D>();
    dethJinList.push_back(SFX_DethJin0);
    dethJinList.push_back(SFX_DethJin1);
    dethJinList.push_back(SFX_DethJin2);
    // Off until the middle of the first hop: a frog that has not hopped touches nothing.
    setColliderOn(false);
    if (isSurvFrg) jmpAmt = kTestModeHop;
}

// ---------------------------------------------------------------- hops

void FrgMain::update(float) {
    if (gameIsOver()) {
        // The game over leaves the frog where it is: no ride, no hop, no contact.
        cnJmp = false;
        setVelocity({0, 0});
        setColliderOn(false);
        return;
    }
    // Flags that arrive while the frog may not hop stay set for later.
    if (!cnJmp) return;
    if (!stage().isPlaying && !testMode().isPlaying) return;
    // Each flag set is taken in this frame; the lock is not tested again between them.
    if (CtrlButtonsRecord::take(buttons().Up)) hop(Hop::Up);
    if (CtrlButtonsRecord::take(buttons().Down) && !isSurvFrg && !onBottomRow()) hop(Hop::Down);
    if (CtrlButtonsRecord::take(buttons().Left)) hop(Hop::Left);
    if (CtrlButtonsRecord::take(buttons().Right)) hop(Hop::Right);
}

void FrgMain::hop(Hop direction) {
    engine::SceneObject& frog = object();
    const float T = jmpingTme;
    const engine::TweenArgs move{.time = T, .ease = engine::Ease::linear};
    // A sideways hop turns first, so the move along the frog's own vertical
    // axis goes left or right in the world; it faces up again after the move.
    const engine::TweenArgs turnNow{.time = 0};
    const engine::TweenArgs turnBack{.time = 0, .delay = T + 0.001f};
    float unlockAfter = 2 * T + 0.01f;
    switch (direction) {
        case Hop::Up:
            engine::moveBy(frog, {.y = jmpAmt}, move);
            unlockAfter = 1.5f * T + 0.01f;
            break;
        case Hop::Down:
            engine::moveBy(frog, {.y = -jmpAmt}, move);
            break;
        case Hop::Left:
            engine::rotateTo(frog, {.z = 90}, turnNow);
            engine::moveBy(frog, {.y = jmpAmt}, move);
            engine::rotateTo(frog, {.z = 0}, turnBack);
            break;
        case Hop::Right:
            engine::rotateTo(frog, {.z = -90}, turnNow);
            engine::moveBy(frog, {.y = jmpAmt}, move);
            engine::rotateTo(frog, {.z = 0}, turnBack);
            break;
    }

    play(world(), SFX_NewFrgJmp);
    if (engine::Animator* idle = thsAnim.get()) idle->setEnabled(false);
    invoke("FrgJumpAnim0", 0);
    cnJmp = false;
    // A hop leaves any river object behind.
    setVelocity({0, 0});
    invoke("AllwJmp", unlockAfter);
    invoke("AllwColli", 0.5f * T);
    if (direction == Hop::Up) {
        const engine::Vec3 at = frog.position();
        copyAt(world(), Text_1pt, {at.x, at.y, kPopUpDepth});
        // Every forward hop scores, also one back onto a row already crossed.
        session().record<UI_TextManagerRecord>().presentScore += 1;
        session().record<UI_TextManagerRecord>().checkScoreDisplay = true;
        if (isSurvFrg) session().record<ObjGenRecord>().genNewRw = true;
    }
    // Untouchable for the first half of the hop; the triggers overlapped when
    // the collider comes back on are entered anew, which judges the landing.
    setColliderOn(false);
}

bool FrgMain::onBottomRow() const {
    const engine::SceneObject* bottom = lowerReference.get();
    // Half a hop of slack: a frog on the bank stands on the reference's row.
    return bottom && object().position().y - jmpAmt < bottom->position().y - jmpAmt / 2;
}

void FrgMain::AllwJmp() {
    cnJmp = true;
}

void FrgMain::AllwColli() {
    setColliderOn(true);
}

void FrgMain::showFrame(const engine::SpriteRef& sprite, std::string_view next) {
    if (auto* renderer = object().getComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
    invoke(next, JmpAnimGap);
}

void FrgMain::FrgJumpAnim0() {
    showFrame(FrgJmp_Spr0, "FrgJumpAnim1");
}
void FrgMain::FrgJumpAnim1() {
    showFrame(FrgJmp_Spr1, "FrgJumpAnim2");
}
void FrgMain::FrgJumpAnim2() {
    showFrame(FrgJmp_Spr2, "FrgJumpAnim3");
}
void FrgMain::FrgJumpAnim3() {
    showFrame(FrgJmp_Spr3, "FrgJumpAnim4");
}
void FrgMain::FrgJumpAnim4() {
    showFrame(FrgJmp_Spr4, "FrgJumpAnim5");
}
void FrgMain::FrgJumpAnim5() {
    showFrame(FrgJmp_Spr5, "FrgJumpAnim6");
}
void FrgMain::FrgJumpAnim6() {
    showFrame(FrgJmp_Spr6, "FrgJumpAnim7");
}
void FrgMain::FrgJumpAnim7() {
    showFrame(FrgJmp_Spr7, "FrgJumpAnim8");
}
void FrgMain::FrgJumpAnim8() {
    showFrame(FrgJmp_Spr8, "JmpAnimEnd");
}

void FrgMain::JmpAnimEnd() {
    if (engine::Animator* idle = thsAnim.get()) idle->setEnabled(true);
}

// ---------------------------------------------------------------- contacts

void FrgMain::onTriggerEnter(engine::Collider2D& other) {
    if (gameIsOver()) return;
    engine::SceneObject& touched = other.object();
    if (touched.compareTag("RiverObject")) {
        // Ride: take over the object's velocity once.
        setVelocity({0, 0});
        if (auto* body = touched.getComponent<engine::Rigidbody2D>()) setVelocity(body->velocity());
    }
    for (const char* slotTag : kSlotTags) {
        if (touched.compareTag(slotTag)) {
            arrive(touched);
            return;
        }
    }
    if (touched.compareTag("RiverKill") && !hasCollidedWthTarg) {
        playDeathJingle();
        session().record<FrgDthUI_RvrRecord>().plyFrgDthAnimaRvr = true;
        session().record<FrgDthUI_RvrRecord>().plyFrgDthAnimaPosit = object().position();
        stage().isDead = true;
        world().destroy(&object());
    }
    // Delayed, so a drowning in the same physics step (which destroys the
    // frog and drops this call) never costs a second life.
    if (touched.compareTag("RoadKill") && !hasCollidedWthTarg) invoke("ChkRoadDeth", 0.001f);
    if (touched.compareTag("SnakeKill")) {
        playDeathJingle();
        stage().isDead = true;
        world().destroy(&object());
    }
    if (touched.compareTag("Fly")) eat(touched);
}

void FrgMain::eat(engine::SceneObject& fly) {
    const engine::Vec3 at = fly.position();
    copyAt(world(), Text_Bns50fly, {at.x, at.y, kPopUpDepth});
    play(world(), SFX_FlyHit);
    world().destroy(&fly);
}

void FrgMain::onTriggerStay(engine::Collider2D& other) {
    if (gameIsOver()) return;
    engine::SceneObject& touched = other.object();
    if (!touched.compareTag("Island")) return;
    if (auto* body = touched.getComponent<engine::Rigidbody2D>()) setVelocity(body->velocity());
}

void FrgMain::arrive(engine::SceneObject& slot) {
    if (auto* label = slot.getComponentInChildren<engine::Text>()) label->setEnabled(false);
    hasCollidedWthTarg = true;
    cnJmp = false;
    setColliderOn(false);
    const engine::Vec3 at = slot.position();
    copyAt(world(), Prf_SussFrg, {at.x, at.y + kArrivalLift, kArrivalDepth});
    stage().gotToTarget = true;
    copyAt(world(), Text_RchTarg, at);
    // The slot catches the frog at mid-hop, before it could touch a fly
    // sitting on the slot: a frog that reaches a slot eats the flies on it.
    for (engine::SceneObject* fly : world().findAllWithTag("Fly")) {
        const engine::Vec3 f = fly->position();
        if (std::fabs(f.x - at.x) <= kFlyOnSlotReach && std::fabs(f.y - at.y) <= kFlyOnSlotReach)
            eat(*fly);
    }
    // The first frog on a slot fills it; the filled slot kills later frogs as a road would.
    for (int n = 0; n < 4; ++n) {
        bool* done = slotFlag(stage(), n);
        if (slot.compareTag(kSlotTags[n]) && !*done) {
            *done = true;
            slot.setTag("RoadKill");
        }
    }
    world().destroy(&object());
}

void FrgMain::ChkRoadDeth() {
    if (gameIsOver()) return;
    playDeathJingle();
    session().record<FrgDthUIRecord>().plyFrgDthAnima = true;
    session().record<FrgDthUIRecord>().plyFrgDthAnimaPosit = object().position();
    stage().isDead = true;
    world().destroy(&object());
}

void FrgMain::onCollision(engine::Collider2D& other) {
    if (gameIsOver()) return;
    collect(other.object());
}

void FrgMain::collect(engine::SceneObject& bonus) {
    struct Reward {
        const char* tag;
        engine::TemplateRef FrgMain::*popUp;
        bool destroyed;
        float seconds;  // added to the stage clock 1 s later; 0 = none
    };
    static constexpr Reward kRewards[] = {
        {"Bonus10", &FrgMain::Text_Bns10, true, 0},
        {"Bonus20", &FrgMain::Text_Bns20, true, 0},
        {"Bonus30", &FrgMain::Text_Bns30, false, 0},  // stays in play, pays at every contact
        {"Bonus40", &FrgMain::Text_Bns40, true, 0},
        {"Bonus50", &FrgMain::Text_Bns50, true, 0},
        {"Bonus100", &FrgMain::Text_Bns100, true, 0},
        {"TmeBns10", &FrgMain::Text_TmeBns10, true, 10},
        {"TmeBns20", &FrgMain::Text_TmeBns20, true, 20},
        {"TmeBns30", &FrgMain::Text_TmeBns30, true, 30},
    };
    for (const Reward& reward : kRewards) {
        if (!bonus.compareTag(reward.tag)) continue;
        // The points are paid by the pop-up itself.
        const engine::Vec3 at = bonus.position();
        copyAt(world(), this->*reward.popUp, {at.x, at.y, kPopUpDepth});
        play(world(), SFX_BnsHit);
        if (reward.destroyed) world().destroy(&bonus);
        if (reward.seconds > 0) {
            // One field for every pending AddTme: two collected within a
            // second both add the later one's seconds.
            tmeToBeAdd = reward.seconds;
            invoke("AddTme", 1.0f);
        }
    }
}

void FrgMain::AddTme() {
    if (gameIsOver()) return;
    play(world(), SFX_TmeBnsAdd);
    session().record<StgTmeManagerRecord>().tmr += tmeToBeAdd;
}

// ---------------------------------------------------------------- helpers

void FrgMain::playDeathJingle() {
    rndDethJin = session().random().integer(0, 3);
    if (rndDethJin < static_cast<int>(dethJinList.size())) play(world(), dethJinList[rndDethJin]);
}

bool FrgMain::gameIsOver() const {
    // The test-mode frog plays in scenes without an arcade manager.
    return !isSurvFrg && stage().isGameOver;
}

void FrgMain::setColliderOn(bool on) {
    if (auto* box = object().getComponent<engine::BoxCollider2D>()) box->setEnabled(on);
}

void FrgMain::setVelocity(engine::Vec2 v) {
    if (engine::Rigidbody2D* body = rigBdy.get()) body->setVelocity(v);
}

}  // namespace lilyhop
