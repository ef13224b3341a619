// The stage manager's time-bonus show at stage clear (see AppManager.h).
#include <string>

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/arcade/AppManager.h"
#include "game/arcade/arcade_number_text.h"

namespace lilyhop {

namespace {

// Depth of the copies of the show.
constexpr float kShowDepth = 88;
// Seconds between two steps of the count-up.
constexpr float kCountStep = 0.025f;

// Writes the first text widget of a copy (the copy may carry its text on a child).
void setCopyText(engine::SceneObject* copy, const std::string& line) {
    if (!copy) return;
    if (auto* text = copy->getComponentInChildren<engine::Text>(true)) text->text = line;
}

engine::Vec3 atDepth(const engine::SceneObject& o, float z) {
    const engine::Vec3 p = o.position();
    return {p.x, p.y, z};
}

// A short sideways shake of a display, default easing.
void shakeDisplay(engine::SceneObject& display) {
    engine::shakePosition(display, {.x = 0.15f}, {.time = 0.4f});
}

}  // namespace

void AppManager::TmeBnsSeqFrst() {
    tmeBnsTarg = world().findWithTag("TmeBns");
    // The clock stands still from the clear on: this is the time left at the fourth arrival.
    TmeBnsAmnt = roundHalfToEven(session().record<StgTmeManagerRecord>().tmr);
    tmeBnsTxtSpnPosit = world().findWithTag("Tme");
    engine::SceneObject* clock = tmeBnsTxtSpnPosit.get();
    if (!clock) return;
    thsTmeBnsTxt = engine::instantiate(world(), tmeBnsTxt, atDepth(*clock, kShowDepth), {0, 0, 0});
    setCopyText(thsTmeBnsTxt.get(), twoDigitText(TmeBnsAmnt));
    invoke("TmeBnsSeqScnd", 1.0f);
    invoke("PlyTmeBnsSfx", 1.0f);
}

void AppManager::TmeBnsSeqScnd() {
    // A bonus of 0 ends here: no count-up, no flight, no points.
    if (currBnsCnt >= TmeBnsAmnt) return;
    engine::Text* counter = TmeBnsTxt_UI.get();
    if (!counter) return;
    ++currBnsCnt;
    counter->text = twoDigitText(currBnsCnt);
    invoke("TmeBnsSeqScnd", kCountStep);
    if (currBnsCnt >= TmeBnsAmnt) {
        invoke("TmeBnsSeqThrd", 0);
        invoke("ConfettiInstan", 0);
    }
}

void AppManager::TmeBnsSeqThrd() {
    engine::SceneObject* from = tmeBnsTarg.get();
    engine::SceneObject* score = scoreTarg.get();
    if (!from || !score) return;
    thsAddTmeBns =
        engine::instantiate(world(), addTmeBnsTxt, atDepth(*from, kShowDepth), {0, 0, 0});
    engine::SceneObject* flying = thsAddTmeBns.get();
    if (!flying) return;
    setCopyText(flying, std::to_string(TmeBnsAmnt));
    engine::moveTo(*flying, engine::xyz(score->position()),
                   {.time = 1.0f, .ease = engine::Ease::linear});
    invoke("AddTmeBns", 1.0f);
}

void AppManager::ConfettiInstan() {
    engine::SceneObject* display = tmeBnsTarg.get();
    if (!display) return;
    engine::instantiate(world(), Explos_Confetti, atDepth(*display, kShowDepth), {0, 0, 0});
    shakeDisplay(*display);
}

void AppManager::AddTmeBns() {
    engine::instantiate(world(), SFX_TmeBnsAdd, {0, 0, 0});
    engine::SceneObject* score = scoreTarg.get();
    if (!score) return;
    shakeDisplay(*score);
    session().record<UI_TextManagerRecord>().presentScore += TmeBnsAmnt;
    session().record<UI_TextManagerRecord>().checkScoreDisplay = true;
}

void AppManager::PlyTmeBnsSfx() {
    engine::instantiate(world(), SFX_TmeBns, {0, 0, 0});
}

}  // namespace lilyhop
