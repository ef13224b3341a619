/*
 * Turns the open water of a row into hidden kill objects that drift along. start() notes the
 * direction and the last log and queues Init, which measures the gaps between neighbouring edge
 * markers, then the gap across the wrap, and hands each centre and width to makeKill. makeKill
 * collects the copies in dethObj_Lst, and Init pushes that whole list at the end, so they all set
 * off together at one speed.
 */
#include "game/survival/Surv_DethObjGen.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/survival/Surv_RiverObj.h"

namespace lilyhop {

namespace {

const Surv_RiverObj* rowItem(const engine::ObjectRef& ref) {
    const engine::SceneObject* o = ref.get();
    return o ? o->getComponent<Surv_RiverObj>() : nullptr;
}

// The world x of a log's edge marker; false when the log or marker is missing.
bool edgeX(const engine::ObjectRef& log, const char* marker, engine::ObjectRef& edge, float& x) {
    const engine::SceneObject* o = log.get();
    engine::SceneObject* m = o ? o->findChild(marker) : nullptr;
    // On failure edge and x keep their old values, so callers must test the result before using
    // them.
    if (!m) return false;
    edge = m;
    x = m->position().x;
    return true;
}

}  // namespace

void Surv_DethObjGen::describe(engine::TypeBuilder<Surv_DethObjGen>& t) {
    t.field("RvrObj_Lst", &Surv_DethObjGen::RvrObj_Lst);
    t.field("Prf_DethObj", &Surv_DethObjGen::Prf_DethObj);
    t.method("Init", &Surv_DethObjGen::Init);
}

void Surv_DethObjGen::start() {
    if (!RvrObj_Lst.empty()) finlObj = RvrObj_Lst.back();
    // A shorter list leaves lft at false, which does not matter because Init then makes nothing.
    if (RvrObj_Lst.size() >= 2)
        if (const Surv_RiverObj* second = rowItem(RvrObj_Lst[1])) lft = second->lft;
    L_HorizReset = world().findWithTag("L_HorizReset");
    R_HorizReset = world().findWithTag("R_HorizReset");
    invoke("Init", kInitDelay);
}

engine::SceneObject* Surv_DethObjGen::makeKill(float x, float width, float y) {
    if (width <= 0) return nullptr;  // narrower than the forgiving water
    engine::SceneObject* kill = engine::instantiate(Prf_DethObj, {x, y, 0}, {0, 0, 0});
    if (!kill) return nullptr;
    kill->setParent(&object(), true);
    const engine::Vec3 s = kill->localScale();
    kill->setLocalScale({width, s.y, s.z});
    if (auto* item = kill->getComponent<Surv_RiverObj>()) item->lft = lft;
    dethObj_Lst.emplace_back(kill);
    return kill;
}

void Surv_DethObjGen::Init() {
    if (RvrObj_Lst.size() < 2) return;
    const engine::SceneObject* first = RvrObj_Lst.front().get();
    if (!first) return;
    const float y = first->position().y;

    // A list of n logs has n - 1 inner gaps. A gap with a missing log or marker is skipped and the
    // others are still filled.
    for (objCntr = 0; objCntr + 1 < static_cast<int>(RvrObj_Lst.size()); ++objCntr) {
        float right = 0, left = 0;
        if (!edgeX(RvrObj_Lst[objCntr], "RH_Edge", RH_Edge, right) ||
            !edgeX(RvrObj_Lst[objCntr + 1], "LH_Edge", LH_Edge, left))
            continue;
        // A right end at 1 and the next left end at 4 give the centre 2.5 and the width 3 - 1.1 =
        // 1.9.
        xSpnPosit = (left + right) / 2;
        xScal = killScale(left - right);
        makeKill(xSpnPosit, xScal, y);
    }

    // The gap across the wrap: from the last log's right end to the right
    // border, and from the left border to the first log's left end.
    const engine::SceneObject* leftBorder = L_HorizReset.get();
    const engine::SceneObject* rightBorder = R_HorizReset.get();
    float lastRight = 0, firstLeft = 0;
    if (leftBorder && rightBorder && edgeX(finlObj, "RH_Edge", RH_Edge, lastRight) &&
        edgeX(RvrObj_Lst.front(), "LH_Edge", LH_Edge, firstLeft)) {
        finlObjXgap_R = rightBorder->position().x - lastRight;
        finlObjXgap_L = firstLeft - leftBorder->position().x;
        finObjXgap_Tot = finlObjXgap_L + finlObjXgap_R;
        // The two parts are laid as one piece on the side the row comes from, behind its trailing
        // log. With borders at -10 and 10, a last right end at 7 and a first left end at -8, the
        // total is 3 + 2 = 5: the centre is 9.5 for a left-moving row and -10.5 for a right-moving
        // one.
        xSpnPosit = lft ? lastRight + finObjXgap_Tot / 2 : firstLeft - finObjXgap_Tot / 2;
        xScal = killScale(finObjXgap_Tot);
        makeKill(xSpnPosit, xScal, y);
    }

    // They drift at the first log's speed, whatever the others' speeds.
    const Surv_RiverObj* lead = rowItem(RvrObj_Lst.front());
    // If the first log has no Surv_RiverObj the push is 0 and the kill objects stand still.
    const float sped = lead ? lead->sped : 0;
    for (const engine::ObjectRef& ref : dethObj_Lst) {
        engine::SceneObject* kill = ref.get();
        if (!kill) continue;
        if (auto* item = kill->getComponent<Surv_RiverObj>()) item->sped = sped;
        if (auto* body = kill->getComponent<engine::Rigidbody2D>())
            body->addForce({lft ? -sped : sped, 0});
    }
}

}  // namespace lilyhop
