#pragma once
// WorldBoardPanel: the board panel of a game pointed at an online board
// service (engine/services/online_board.h). While it runs it is the online
// board's screen; it shows what the board hands it and says which board that
// is on `TXT_Source`:
//
// - the world ranks ("WORLD"): one copy of `Prf_WorldRow` per row (children
//   "Rank", "Name", "Score", each with a Text), tagged "LB_Cell", laid out as
//   the local rows are; the player's own row (also when it is far below the
//   top, shown last) in `youColor`. `worldHeads` is shown, `deviceHeads`
//   hidden; `TXT_Empty` when nobody is ranked yet;
// - this device's board ("THIS DEVICE"), when the service does not answer:
//   the column heads the other way round, and the rows through the
//   LocalBoardPanel on the same object.
//
// Rows, their step, the empty text and the panel's opening are the sibling
// LocalBoardPanel's. Without an online board (the local board alone) it does
// nothing and the LocalBoardPanel shows the board as it always has.
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class OnlineBoard;
struct BoardView;
}  // namespace engine

namespace lilyhop {

class WorldBoardPanel : public engine::Component {
  public:
    static constexpr const char* kTypeName = "WorldBoardPanel";
    static void describe(engine::TypeBuilder<WorldBoardPanel>& t) {
        t.field("Prf_WorldRow", &WorldBoardPanel::Prf_WorldRow);
        t.field("TXT_Source", &WorldBoardPanel::TXT_Source);
        t.field("worldHeads", &WorldBoardPanel::worldHeads);
        t.field("deviceHeads", &WorldBoardPanel::deviceHeads);
        t.field("youColor", &WorldBoardPanel::youColor);
    }
    static constexpr const char* kWorldLabel = "WORLD";
    static constexpr const char* kDeviceLabel = "THIS DEVICE";

    engine::TemplateRef Prf_WorldRow;              // Editor: one world row
    engine::ObjectRef TXT_Source;                  // Editor: the label saying which board
    engine::ObjectRef worldHeads;                  // Editor: column heads of the world rows
    std::vector<engine::ObjectRef> deviceHeads;    // Editor: column heads of the local rows
    engine::Color youColor{0.1f, 0.45f, 0.2f, 1};  // Editor: the player's own row

    void show(const engine::BoardView& view);

    void start() override;
    void onDestroy() override;

  private:
    engine::OnlineBoard* board_ = nullptr;
    int screenToken_ = 0;
};

}  // namespace lilyhop
