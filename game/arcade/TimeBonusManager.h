#pragma once
// TimeBonusManager: a text that shows and pays the stage-clear time bonus on
// its own. At its start it rounds the seconds left (StgTmeManagerRecord::tmr,
// halves to even) and writes "Time Bonus : N"; 1 s later a "+N" number flies
// from TextSpnPos to the object tagged "Score" over 2 s, and on arrival N is
// added to the score. Each one that starts pays once, independently of the
// stage manager's own bonus sequence.
#include "engine/components/text.h"
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class TimeBonusManager : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TimeBonusManager";
    static void describe(engine::TypeBuilder<TimeBonusManager>& t) {
        t.field("thisText", &TimeBonusManager::thisText);
        t.field("Prf_TextFly", &TimeBonusManager::Prf_TextFly);
        t.field("TextSpnPos", &TimeBonusManager::TextSpnPos);
        t.field("SFX_BonusScoreText", &TimeBonusManager::SFX_BonusScoreText);
        t.field("SFX_PlusScor", &TimeBonusManager::SFX_PlusScor);
        t.method("TextInstan", &TimeBonusManager::TextInstan);
        t.method("AddScor", &TimeBonusManager::AddScor);
    }

    // Editor: the "Time Bonus : " line.
    engine::CompRef<engine::Text> thisText;
    // Editor: the "+" number that flies to the score; carries a world-space text.
    engine::TemplateRef Prf_TextFly;
    // Editor: where the flying number is copied (at depth 81).
    engine::ObjectRef TextSpnPos;
    // Editor: sound played when the number starts flying.
    engine::TemplateRef SFX_BonusScoreText;
    // Editor: sound played when the bonus is paid.
    engine::TemplateRef SFX_PlusScor;

    // The bonus in points (whole seconds left); set at start.
    int thisTmrInt = 0;
    // The copy of Prf_TextFly.
    engine::ObjectRef thisTextFlyObject;
    // The object tagged "Score"; found at start.
    engine::ObjectRef scoreTarg;

    // Delayed call: copies the flying number and sends it to the score.
    void TextInstan();
    // Delayed call: pays the bonus.
    void AddScor();

    void start() override;
};

}  // namespace lilyhop
