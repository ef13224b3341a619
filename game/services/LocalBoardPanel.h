#pragma once
// LocalBoardPanel: the in-game screen of the desktop's local leaderboard.
// While it runs it is the local board's screen: "show leaderboard" fills
// `rows` with one copy of `Prf_Cell` per kept score (rank, score, date; the
// copies are tagged "LB_Cell"), shows `TXT_Empty` instead when the board has
// none, and opens the panel through `exitGlue` (LB_ExitBtn.turnOnLBexit).
// The panel's continue button runs LB_ExitBtn.DestroyCells, which removes
// the rows and closes it. Showing again first removes the rows shown before.
//
// Place it on an object that stays active (the panel's exit object, which
// LB_ExitBtn hides, is a child of it). With another leaderboard client
// (one that shows its own screen) it does nothing.
//
// A row copy has children "Rank", "Score" and "Date", each with a Text;
// missing ones are skipped. Copies are named "Row1", "Row2" ... and laid
// out from the position of `rows` downwards, `rowStep` world units apart.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "engine/services/local_board_format.h"
#include "game/services/LB_ExitBtn.h"

namespace engine {
class LocalBoard;
}

namespace lilyhop {

class LocalBoardPanel : public engine::Component {
  public:
    static constexpr const char* kTypeName = "LocalBoardPanel";
    static void describe(engine::TypeBuilder<LocalBoardPanel>& t) {
        t.field("Prf_Cell", &LocalBoardPanel::Prf_Cell);
        t.field("rows", &LocalBoardPanel::rows);
        t.field("rowStep", &LocalBoardPanel::rowStep);
        t.field("TXT_Empty", &LocalBoardPanel::TXT_Empty);
        t.field("exitGlue", &LocalBoardPanel::exitGlue);
    }

    engine::TemplateRef Prf_Cell;          // Editor: one row
    engine::ObjectRef rows;                // Editor: where rows go
    float rowStep = 0.9f;                  // Editor: world units between rows
    engine::ObjectRef TXT_Empty;           // Editor: shown when there are no scores
    engine::CompRef<LB_ExitBtn> exitGlue;  // Editor: the panel's buttons

    // Shows these scores (what the local board calls).
    void show(const std::vector<engine::BoardEntry>& top);

    void start() override;
    void onDestroy() override;

  private:
    engine::LocalBoard* board_ = nullptr;  // the board this panel is the screen of
    int screenToken_ = 0;
};

}  // namespace lilyhop
