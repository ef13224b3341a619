#pragma once
// RetroFrogCtrl: the retro frog. Turns the direction flags (CtrlButtonsRecord)
// into hops of one lane, rides river objects, dies on hazards, eats bonus
// insects and lady frogs and fills the five home slots. It reports to the
// retro stage manager only through AppManager_RetroRecord (isDead,
// gotToTarget, target0Done..target4Done) and pays its points straight into
// the score counter (UI_TextManagerRecord): 1 per forward hop, 20 for a
// "Fly", 50 for a "LadyFrog", 50 for the first arrival at a slot.
//
// A hop turns the frog at once to the angle of its direction (up 0, right 90,
// down 180, left 270 degrees, counter-clockwise) and moves it one lane along
// its own vertical axis over 0.1 s, linear, with its collider off; the
// collider comes back at the landing point (TurnCollBackOn), where every
// trigger it overlaps is entered anew, which judges the landing. The frog
// keeps the angle of its last hop. A vertical hop leaves the river object it
// rides; a sideways hop keeps drifting with it.
//
// A down press on the bottom row (the start bank) is dropped: no hop leaves
// the field.
//
// A press that comes while a hop is still in the air waits in its flag and is
// taken at the landing, so quick presses each make their own hop (and a
// forward point is never paid for a move that did not happen).
//
// At a home slot an insect shown in that slot is eaten with the arrival,
// whichever of the two contacts the physics reports first.
//
// The frog's object carries the tag "Player", a Rigidbody2D (its velocity is
// the drift on a river object) and a trigger-entering BoxCollider2D.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"

namespace engine {
class Rigidbody2D;
}

namespace lilyhop {

class RetroFrogCtrl : public engine::Component {
  public:
    // The direction flags, read every frame.
    CachedRecord<CtrlButtonsRecord> buttons{*this};

    static constexpr const char* kTypeName = "RetroFrogCtrl";
    static void describe(engine::TypeBuilder<RetroFrogCtrl>& t);

    static constexpr float kHopTime = 0.1f;     // seconds of one hop
    static constexpr float kHopsPerField = 12;  // hops between the two references
    static constexpr float kArrivalDepth = 84;  // z of the arrival effect
    static constexpr int kFlyPoints = 20;
    static constexpr int kLadyFrogPoints = 50;
    static constexpr int kSlotPoints = 50;

    // ---- editor fields
    engine::TemplateRef SFX_NewFrgJmp;     // hop sound
    engine::TemplateRef SFX_BonusCollect;  // a bonus eaten
    engine::TemplateRef Prf_DethFrg;       // death effect, copied where the frog dies
    engine::TemplateRef Prf_SuccFrg;       // arrival effect, copied on the slot

    // ---- working state
    engine::CompRef<engine::Rigidbody2D> rigBdy;       // own body (start step)
    float jmpAmt = 0;                                  // one hop, world units (start step)
    engine::ObjectRef lowerReference, upperReference;  // "BottomReference", "TopReference"
    bool hasCollidedWthTarg = false;                   // reached a slot: hazards no longer kill

    void TurnCollBackOn();  // the landing: collider on (delayed call)

    // A hop is in the air (from its start to TurnCollBackOn).
    bool hopping() const { return inHop_; }

    void onCreate() override;
    void start() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider2D& other) override;

  private:
    enum class Hop { Up, Down, Left, Right };
    void hop(Hop direction);
    // A down hop from here would leave the field: the frog stands on the
    // bottom row (the start bank, the row of "BottomReference").
    bool onBottomRow() const;
    void die();
    void arrive(engine::SceneObject& slot, int n);
    void eat(engine::SceneObject& bonus, int points);
    void eatBonusInSlot(const engine::SceneObject& slot);
    void setColliderOn(bool on);
    bool inHop_ = false;
};

}  // namespace lilyhop
