#include "game/survival/Surv_DethObjGen.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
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

engine::SceneObject* Surv_DethObjGen::makeKill(float x, float gap, float y) {
    // No wider than the forgiving water (within rounding: a gap of exactly
    // 1.1 must not leave a sliver of a kill object).
    if (!getsKill(gap)) return nullptr;
    const float width = killScale(gap);
    engine::SceneObject* kill = engine::instantiate(world(), Prf_DethObj, {x, y, 0}, {0, 0, 0});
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

    // The logs where they are now, left to right: a log may have wrapped
    // before this step, so the list order is not trusted.
    struct Span {
        float x, left, right;
    };
    std::vector<Span> logs;
    for (const engine::ObjectRef& log : RvrObj_Lst) {
        Span s{};
        if (!log || !edgeX(log, "LH_Edge", LH_Edge, s.left) ||
            !edgeX(log, "RH_Edge", RH_Edge, s.right))
            continue;
        s.x = log->position().x;
        logs.push_back(s);
    }
    std::sort(logs.begin(), logs.end(), [](const Span& a, const Span& b) { return a.x < b.x; });
    if (logs.empty()) return;

    for (objCntr = 0; objCntr + 1 < static_cast<int>(logs.size()); ++objCntr) {
        const float right = logs[objCntr].right, left = logs[objCntr + 1].left;
        xSpnPosit = (left + right) / 2;
        xScal = killScale(left - right);
        makeKill(xSpnPosit, left - right, y);
    }

    // The gap across the wrap: from the rightmost log's right end to the
    // right border, and from the left border to the leftmost log's left end.
    const engine::SceneObject* leftBorder = L_HorizReset.get();
    const engine::SceneObject* rightBorder = R_HorizReset.get();
    if (leftBorder && rightBorder) {
        const float lastRight = logs.back().right, firstLeft = logs.front().left;
        const float row = rightBorder->position().x - leftBorder->position().x;
        finlObjXgap_R = rightBorder->position().x - lastRight;
        finlObjXgap_L = firstLeft - leftBorder->position().x;
        finObjXgap_Tot = finlObjXgap_L + finlObjXgap_R;
        if (finObjXgap_Tot > row + kGapTolerance) {
            // Only broken data gets here (log ends the wrong way round): a
            // kill object wider than the row would cover the logs themselves.
            engine::logEngine("scene " + world().sceneName() + ": Surv_DethObjGen on " +
                              object().name() + ": the gap across the wrap (" +
                              std::to_string(finObjXgap_Tot) + ") is wider than the row (" +
                              std::to_string(row) + "); no kill object there");
        } else {
            xSpnPosit = lft ? lastRight + finObjXgap_Tot / 2 : firstLeft - finObjXgap_Tot / 2;
            xScal = killScale(finObjXgap_Tot);
            makeKill(xSpnPosit, finObjXgap_Tot, y);
        }
    }

    // They drift at the first log's speed, whatever the others' speeds.
    const Surv_RiverObj* lead = rowItem(RvrObj_Lst.front());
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
