#pragma once
// ObjGen: the row generator of the platform-hopping test scene. On creation it
// makes ten rows, yIncr apart from curYSpnPosit upwards, alternating in
// direction and starting with a right-moving row (rgt_0), and puts the frog's
// spawn point one row spacing below the origin. Each frame in which a forward
// hop asked for a row (genNewRw, from ObjGenRecord) it makes one more row
// above the last, so the rows ahead of the frog never run out.
//
// Rows are copied at (0, curYSpnPosit, 90) with the identity rotation.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/test_mode_flags.h"

namespace lilyhop {

class ObjGen : public engine::Component {
  public:
    // Its record, in the session (test_mode_flags.h).
    CachedRecord<ObjGenRecord> rec{*this};

    static constexpr const char* kTypeName = "ObjGen";
    static void describe(engine::TypeBuilder<ObjGen>& t) {
        t.field("lft_0", &ObjGen::lft_0);
        t.field("rgt_0", &ObjGen::rgt_0);
        t.field("curYSpnPosit", &ObjGen::curYSpnPosit);
        t.field("yIncr", &ObjGen::yIncr);
        t.field("frg_SpnPosit", &ObjGen::frg_SpnPosit);
    }

    // Rows made when the generator is created.
    static constexpr int kFirstRows = 10;
    // Depth of the rows.
    static constexpr float kRowDepth = 90;

    engine::TemplateRef lft_0;       // editor: row template moving left
    engine::TemplateRef rgt_0;       // editor: row template moving right
    float curYSpnPosit = 0;          // editor: y of the next row, world units
    float yIncr = 1.3f;              // editor: row spacing, world units
    engine::ObjectRef frg_SpnPosit;  // editor: the frog's spawn point
    bool spnLft = false;             // working: the next row moves left

    // Copies the next row and moves curYSpnPosit up by yIncr.
    void makeRow();

    void onCreate() override;
    void update(float dt) override;
};

}  // namespace lilyhop
