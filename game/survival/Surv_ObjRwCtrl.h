#pragma once
// Surv_ObjRwCtrl: a generated row of a chunk. On creation it draws its
// direction; 0.01 s after it starts it copies four row objects drawn from its
// seven templates into the four columns ("SpnPosit0".."SpnPosit3") and thins
// them by kind (car row: 2 kept, 3 one time in ten; snake row: only the
// second; river row: half the time one fewer); at 0.15 s it pushes them all
// the same way with its speed (the chunk adjusts it at 0.013 s), tilting the
// objects of a left car or snake row to a y-rotation of -18; which way their
// art faces is the row objects' own turn (Surv_RiverObj), so a right row adds
// no turn of its own. Touching an object tagged "DstRvrObj" removes the row.
#include <vector>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class Surv_ObjRwCtrl : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Surv_ObjRwCtrl";
    static void describe(engine::TypeBuilder<Surv_ObjRwCtrl>& t);

    static constexpr int kColumns = 4;

    float sped = 0.004f;  // push given to each object (force)
    bool lft = false;
    engine::TemplateRef rvrObj0, rvrObj1, rvrObj2, rvrObj3, rvrObj4, rvrObj5, rvrObj6;
    bool isCa = false, isSnak = false, isRvr = false;
    int level = 0;  // ramp level of its chunk (endless_ramp.h), set when the chunk is copied
    std::vector<engine::ObjectRef> objs;       // made, in order; thinned ones read missing
    std::vector<engine::ObjectRef> spnPosits;  // column markers
    int spnPositCntr = 0, diskCntr = 0, rndDiskSlec = 0;

    void SetUpRw();
    void MveObjs();
    void onCreate() override;
    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace lilyhop
