#include "game/arcade/TxtFlying.h"

#include "engine/core/blueprint.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

namespace {
constexpr float kFlightTime = 1.0f;  // seconds to reach the display
}

void TxtFlying::start() {
    engine::World& w = world();
    scoreTarg = w.findWithTag("Score");
    tmeBnsTarg = w.findWithTag("TmeBns");
    tmeTarg = w.findWithTag("Tme");

    if (hitScore) {
        engine::SceneObject* display = scoreTarg.get();
        if (!display) return;
        flyTo(*display, kScoreRestX, kScoreRestY);
        invoke("AddScor", kFlightTime);
    }
    if (hitTme) {
        // Nothing is paid here: the frog adds the seconds itself.
        engine::SceneObject* display = tmeTarg.get();
        if (!display) return;
        flyTo(*display, kTmeRestX, kTmeRestY);
    }
    if (hitBns) {
        engine::SceneObject* display = tmeBnsTarg.get();
        if (!display) return;
        flyTo(*display, kTmeBnsRestX, kTmeBnsRestY);
    }
    if (!hitScore) {
        engine::moveBy(object(), engine::xy(-1, -1), {.time = 2.0f, .ease = engine::Ease::linear});
    }
    if (isBonusScoreTxt) engine::instantiate(world(), SFX_BonusScoreText, {0, 0, 0});
}

void TxtFlying::flyTo(engine::SceneObject& display, float restX, float restY) {
    engine::moveTo(object(), engine::xyz(display.position()),
                   {.time = kFlightTime, .ease = engine::Ease::linear});
    // The arrival: shake, swell and settle, with the default easing.
    engine::shakePosition(display, {.x = 0.15f}, {.time = 0.4f, .delay = kFlightTime});
    engine::scaleBy(display, engine::xy(1.3f, 1.3f), {.time = 0.2f, .delay = kFlightTime});
    engine::scaleTo(display, engine::xy(restX, restY), {.time = 0.2f, .delay = 1.2f});
}

void TxtFlying::AddScor() {
    // Nothing is paid once the game is over, so the final score stands.
    if (session().record<AppManagerRecord>().isGameOver) return;
    session().record<UI_TextManagerRecord>().presentScore += howMuchScore;
    session().record<UI_TextManagerRecord>().checkScoreDisplay = true;
    engine::instantiate(world(), SFX_PlusScor, {0, 0, 0});
}

}  // namespace lilyhop
