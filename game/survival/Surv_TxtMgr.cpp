/*
 * Turns the score record into text and keeps the stored best up to date. Scoring code changes
 * cur_Scre and raises chkScre; update sees the flag and schedules UpdtScre, which lowers it,
 * redraws and saves. origScre remembers the score last shown, so the gain is measured between
 * refreshes, not between single payments.
 */
#include "game/survival/Surv_TxtMgr.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void showText(const engine::CompRef<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

void Surv_TxtMgr::describe(engine::TypeBuilder<Surv_TxtMgr>& t) {
    t.field("txt_CurAmnt", &Surv_TxtMgr::txt_CurAmnt);
    t.field("GO_Txt_Curamnt", &Surv_TxtMgr::GO_Txt_Curamnt);
    t.field("txt_BstAmnt", &Surv_TxtMgr::txt_BstAmnt);
    t.field("GO_Txt_Scre", &Surv_TxtMgr::GO_Txt_Scre);
    t.field("GO_Txt_Bst", &Surv_TxtMgr::GO_Txt_Bst);
    t.method("UpdtScre", &Surv_TxtMgr::UpdtScre);
}

void Surv_TxtMgr::start() {
    rec().cur_Scre = 0;
    origScre = 0;
    showText(txt_CurAmnt, "0");
    showText(txt_BstAmnt, std::to_string(session().preferences().getInt("BstScre")));
}

void Surv_TxtMgr::update(float) {
    if (rec().chkScre) invoke("UpdtScre", kRefreshDelay);
}

void Surv_TxtMgr::UpdtScre() {
    rec().chkScre = false;
    const std::string score = std::to_string(rec().cur_Scre);
    showText(txt_CurAmnt, score);
    showText(GO_Txt_Scre, score);
    const int gain = rec().cur_Scre - origScre;
    if (gain >= 1 && gain <= 3)
        if (engine::SceneObject* pulse = GO_Txt_Curamnt.get()) {
            const float factor = 1.3f + 0.1f * static_cast<float>(gain);
            engine::scaleBy(*pulse, engine::xy(factor, factor), engine::linearOver(0.1f));
            // Starts at 0.101 s, just after the 0.1 s growth has ended, so that the two tweens do
            // not drive the scale together. The text is back at size 1 after 0.226 s.
            engine::scaleTo(*pulse, engine::xy(1, 1), engine::linearOver(0.125f, 0.101f));
        }
    engine::Preferences& prefs = session().preferences();
    // Stored before the best is read back: with 10 stored and a score of 12, both best texts
    // already show 12.
    if (prefs.getInt("BstScre") < rec().cur_Scre) prefs.setInt("BstScre", rec().cur_Scre);
    const std::string best = std::to_string(prefs.getInt("BstScre"));
    showText(txt_BstAmnt, best);
    showText(GO_Txt_Bst, best);
    // Moved up last, since the gain above is measured from it. A refresh without new points then
    // finds a gain of 0 and does not pulse.
    origScre = rec().cur_Scre;
}

}  // namespace lilyhop
