/*
 * Runs the time bonus as a chain of delayed calls: start fixes the amount and books TextInstan,
 * which launches the flying number and books AddScor. Each step books the next only when it has
 * what it needs, so a missing line text, spawn point, score object or copy ends the chain unpaid.
 * Otherwise the points arrive 1 + 2 = 3 s after start.
 */
#include "game/arcade/TimeBonusManager.h"

#include <string>

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/arcade/arcade_number_text.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

void TimeBonusManager::start() {
    thisTmrInt = roundHalfToEven(session().record<StgTmeManagerRecord>().tmr);
    engine::Text* line = thisText.get();
    if (!line) return;
    line->text = "Time Bonus : " + std::to_string(thisTmrInt);
    scoreTarg = world().findWithTag("Score");
    invoke("TextInstan", 1.0f);
}

void TimeBonusManager::TextInstan() {
    engine::SceneObject* from = TextSpnPos.get();
    engine::SceneObject* score = scoreTarg.get();
    if (!from || !score) return;
    const engine::Vec3 at = from->position();
    engine::SceneObject* fly =
        engine::instantiate(world(), Prf_TextFly, {at.x, at.y, 81}, {0, 0, 0});
    thisTextFlyObject = fly;
    if (!fly) return;
    if (auto* text = fly->getComponentInChildren<engine::Text>(true))
        text->text = "+" + std::to_string(thisTmrInt);
    engine::moveTo(*fly, engine::xyz(score->position()),
                   {.time = 2.0f, .ease = engine::Ease::linear});
    engine::instantiate(world(), SFX_BonusScoreText, {0, 0, 0});
    // Matches the 2 s flight above, so the points are added as the number arrives; change both
    // together.
    invoke("AddScor", 2.0f);
}

void TimeBonusManager::AddScor() {
    session().record<UI_TextManagerRecord>().presentScore += thisTmrInt;
    session().record<UI_TextManagerRecord>().checkScoreDisplay = true;
    engine::instantiate(world(), SFX_PlusScor, {0, 0, 0});
}

}  // namespace lilyhop
