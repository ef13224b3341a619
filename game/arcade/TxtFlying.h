#pragma once
// TxtFlying: a reward pop-up that flies to a display. Copied from a template
// at the place of the reward; in its start step it flies over 1 s (linear) to
// the score display (tag "Score", with hitScore), the clock display ("Tme",
// hitTme) or the time-bonus display ("TmeBns", hitBns), and at arrival the
// display shakes and swells for a moment. With hitScore it pays howMuchScore
// on arrival (AddScor, a delayed call 1 s after the copy); a pop-up destroyed
// within its first second pays nothing. Without hitScore it also drifts by
// (-1, -1) over 2 s.
//
// The component never destroys its object: the template's own lifetime (for
// instance an AutoDelete) ends it. Two pop-ups reaching one display together
// give one swell: the second, identical "scale by 1.3" is dropped by the
// tween rules.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class TxtFlying : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TxtFlying";
    static void describe(engine::TypeBuilder<TxtFlying>& t) {
        t.field("hitScore", &TxtFlying::hitScore);
        t.field("hitTme", &TxtFlying::hitTme);
        t.field("hitBns", &TxtFlying::hitBns);
        t.field("howMuchScore", &TxtFlying::howMuchScore);
        t.field("isBonusScoreTxt", &TxtFlying::isBonusScoreTxt);
        t.field("SFX_PlusScor", &TxtFlying::SFX_PlusScor);
        t.field("SFX_BonusScoreText", &TxtFlying::SFX_BonusScoreText);
        t.field("scoreTarg", &TxtFlying::scoreTarg);
        t.field("tmeTarg", &TxtFlying::tmeTarg);
        t.field("tmeBnsTarg", &TxtFlying::tmeBnsTarg);
        t.method("AddScor", &TxtFlying::AddScor);
    }

    bool hitScore = false;             // editor: fly to the score display and pay howMuchScore
    bool hitTme = false;               // editor: fly to the clock display
    bool hitBns = false;               // editor: fly to the time-bonus display
    int howMuchScore = 0;              // editor: points paid on arrival (with hitScore)
    bool isBonusScoreTxt = false;      // editor: play SFX_BonusScoreText when copied
    engine::TemplateRef SFX_PlusScor;  // editor: sound when the points are paid
    engine::TemplateRef SFX_BonusScoreText;  // editor: sound of a bonus text
    // Found by tag in the start step: "Score", "Tme" and "TmeBns".
    engine::ObjectRef scoreTarg, tmeTarg, tmeBnsTarg;

    // Scale the displays settle to after their swell (local scale x, y).
    static constexpr float kScoreRestX = 1.32f, kScoreRestY = 0.54f;
    static constexpr float kTmeRestX = 0.32f, kTmeRestY = 0.12f;
    static constexpr float kTmeBnsRestX = 0.49f, kTmeBnsRestY = 0.11f;

    // Pays the reward: presentScore += howMuchScore, asks for a refresh and
    // plays SFX_PlusScor (delayed call).
    void AddScor();

    // Finds the displays and starts the flights. A display that the flags
    // name but the scene lacks ends the step there.
    void start() override;

  private:
    // Flies this text to the display over 1 s and gives the display its
    // arrival shake and swell, settling on the rest scale.
    void flyTo(engine::SceneObject& display, float restX, float restY);
};

}  // namespace lilyhop
