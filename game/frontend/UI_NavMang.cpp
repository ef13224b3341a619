/*
 * Slides menu panels between x positions recorded once at start. Each navigation method passes
 * slide one slot pointer per panel, and slide schedules the whoosh and starts the tweens. The
 * slots are read from the panels themselves, so start has to run before anything moves them.
 */
#include "game/frontend/UI_NavMang.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace lilyhop {
namespace {

// A missing object yields 0, so its slot becomes x = 0.
float worldX(const engine::ObjectRef& ref) {
    const engine::SceneObject* o = ref.get();
    return o ? o->position().x : 0;
}

void moveToSlot(const engine::ObjectRef& panel, const float* slot) {
    engine::SceneObject* o = panel.get();
    if (!o || !slot) return;
    // Only x is given as a target; the move takes 0.5 s after 0.2 s, ending 0.7 s after the press.
    engine::moveTo(*o, {.x = *slot},
                   engine::linearOver(UI_NavMang::kMoveTime, UI_NavMang::kMoveDelay));
}

}  // namespace

void UI_NavMang::start() {
    OffScrn_OrigXpos = worldX(UI_OffScrnLft);
    Init_OrigXpos = worldX(UI_Init);
    ModSlec_OrigXpos = worldX(UI_ModSlec);
    StgSlec_OrigXpos = worldX(UI_StgSlec);
}

void UI_NavMang::slide(const float* init, const float* modSlec, const float* stgSlec) {
    invoke("PlyWhoo", kWhooshDelay);
    moveToSlot(UI_Init, init);
    moveToSlot(UI_ModSlec, modSlec);
    moveToSlot(UI_StgSlec, stgSlec);
}

void UI_NavMang::Stat() {
    slide(&OffScrn_OrigXpos, &Init_OrigXpos, &ModSlec_OrigXpos);
}

void UI_NavMang::ModBack() {
    slide(&Init_OrigXpos, &ModSlec_OrigXpos, &StgSlec_OrigXpos);
}

void UI_NavMang::StgSlec() {
    slide(nullptr, &OffScrn_OrigXpos, &Init_OrigXpos);
}

void UI_NavMang::StgSlecBack() {
    slide(nullptr, &Init_OrigXpos, &ModSlec_OrigXpos);
}

void UI_NavMang::PlyWhoo() {
    if (SFX_Woos) engine::instantiate(world(), SFX_Woos, {0, 0, 0});
}

}  // namespace lilyhop
