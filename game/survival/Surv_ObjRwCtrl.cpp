/*
 * Builds a row in timed steps on one list, objs. onCreate draws the direction, SetUpRw fills objs,
 * places the copies on the column markers and thins them, and MveObjs then pushes what is left.
 * The direction goes to each copy's Surv_RiverObj, which adds its own push and wraps at the border
 * on that side, so row and items must agree on lft.
 */
#include "game/survival/Surv_ObjRwCtrl.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/survival/Surv_RiverObj.h"
#include "game/survival/endless_ramp.h"
#include "game/survival/row_thinning.h"

namespace lilyhop {

void Surv_ObjRwCtrl::describe(engine::TypeBuilder<Surv_ObjRwCtrl>& t) {
    t.field("sped", &Surv_ObjRwCtrl::sped);
    t.field("lft", &Surv_ObjRwCtrl::lft);
    t.field("rvrObj0", &Surv_ObjRwCtrl::rvrObj0);
    t.field("rvrObj1", &Surv_ObjRwCtrl::rvrObj1);
    t.field("rvrObj2", &Surv_ObjRwCtrl::rvrObj2);
    t.field("rvrObj3", &Surv_ObjRwCtrl::rvrObj3);
    t.field("rvrObj4", &Surv_ObjRwCtrl::rvrObj4);
    t.field("rvrObj5", &Surv_ObjRwCtrl::rvrObj5);
    t.field("rvrObj6", &Surv_ObjRwCtrl::rvrObj6);
    t.field("isCa", &Surv_ObjRwCtrl::isCa);
    t.field("isSnak", &Surv_ObjRwCtrl::isSnak);
    t.field("isRvr", &Surv_ObjRwCtrl::isRvr);
    t.method("SetUpRw", &Surv_ObjRwCtrl::SetUpRw);
    t.method("MveObjs", &Surv_ObjRwCtrl::MveObjs);
}

void Surv_ObjRwCtrl::onCreate() {
    // integer leaves out its upper bound, so the draw is 0 or 1 and the row goes left half of the
    // time.
    lft = session().random().integer(0, 2) == 0;
}

void Surv_ObjRwCtrl::start() {
    // SetUpRw has to run before MveObjs, which finds objs empty until then. The longer wait of
    // MveObjs also lets the chunk's change of sped at 0.013 s count in the push.
    invoke("SetUpRw", 0.01f);
    invoke("MveObjs", 0.15f);
}

void Surv_ObjRwCtrl::SetUpRw() {
    for (const char* tag : {"SpnPosit0", "SpnPosit1", "SpnPosit2", "SpnPosit3"})
        spnPosits.emplace_back(world().findWithTag(tag));
    const engine::TemplateRef* templates[] = {&rvrObj0, &rvrObj1, &rvrObj2, &rvrObj3,
                                              &rvrObj4, &rvrObj5, &rvrObj6};
    const engine::Vec3 at = object().position();
    for (int n = 0; n < kColumns; ++n) {
        rndDiskSlec = session().random().integer(0, 7);
        engine::SceneObject* copy =
            engine::instantiate(world(), *templates[rndDiskSlec], at, {0, 0, 0});
        if (copy) {
            copy->setParent(&object(), true);
            // Before the copy's own start: its own push then goes the row's way.
            if (auto* item = copy->getComponent<Surv_RiverObj>()) item->lft = lft;
        }
        // A copy that could not be made is still added, as an empty reference, so that index n
        // keeps meaning column n in the placing and thinning below.
        objs.emplace_back(copy);
        ++diskCntr;
    }
    spnPositCntr = 0;
    for (const engine::ObjectRef& ref : objs) {
        engine::SceneObject* o = ref.get();
        // Copies and markers are paired by index. Only x comes from the marker; a copy whose
        // marker is missing stays at the row's own position.
        const engine::SceneObject* column = spnPositCntr < static_cast<int>(spnPosits.size())
                                                ? spnPosits[spnPositCntr].get()
                                                : nullptr;
        ++spnPositCntr;
        if (o && column) o->setPosition({column->position().x, at.y, at.z});
    }
    // The result holds indexes into objs. With four copies, two removals leave two cars, and
    // dropping the last index leaves three. The extra chance is drawn only when the tests before
    // it pass, so a row at level 0 uses no random number for it.
    std::vector<int> removed = rowThinning(
        isCa, isSnak, isRvr, [this](int a, int b) { return session().random().integer(a, b); });
    // A ramped car row keeps its third car more often: tighter gaps.
    if (level > 0 && isCa && !isSnak && !isRvr && removed.size() == 2 &&
        session().random().real(0.0f, 1.0f) < EndlessRamp::extraCarChance(level))
        removed.pop_back();
    // The entries stay in objs, so the remaining indexes do not shift while the loop runs.
    for (int index : removed)
        if (engine::SceneObject* o = objs[index].get()) world().destroy(o);
}

void Surv_ObjRwCtrl::MveObjs() {
    for (const engine::ObjectRef& ref : objs) {
        engine::SceneObject* o = ref.get();
        engine::Rigidbody2D* body = o ? o->getComponent<engine::Rigidbody2D>() : nullptr;
        // Skips thinned copies, whose references read empty, and objects without a body.
        if (!body) continue;
        if (lft) {
            body->addForce({-sped, 0});
            if (auto* item = o->getComponent<Surv_RiverObj>()) item->lft = true;
            if (isCa || isSnak) {
                engine::Vec3 e = o->localEuler();
                o->setLocalEuler({e.x, -18, e.z});
            }
        } else {
            // No half turn of its own: the row object already turns its art
            // to face right, and a second turn would show it backwards.
            body->addForce({sped, 0});
        }
    }
}

void Surv_ObjRwCtrl::onTriggerEnter(engine::Collider2D& other) {
    if (other.object().compareTag("DstRvrObj")) world().destroy(&object());
}

}  // namespace lilyhop
