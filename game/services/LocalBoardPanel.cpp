/*
 * Draws a local leaderboard's scores as rows copied from a template. When the session's client is
 * a LocalBoard, start installs a callback on it; the board then hands its scores to show, which
 * rebuilds the rows and opens the panel. The token from installScreen is kept so that onDestroy
 * can take the callback off again.
 */
#include "game/services/LocalBoardPanel.h"

#include <string>

#include "engine/components/text.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/services/local_board.h"

namespace lilyhop {
namespace {

void setText(engine::SceneObject& row, const char* child, const std::string& text) {
    if (engine::SceneObject* o = row.findChild(child))
        if (auto* t = o->getComponent<engine::Text>()) t->text = text;
}

}  // namespace

void LocalBoardPanel::start() {
    board_ = dynamic_cast<engine::LocalBoard*>(&engine::leaderboardClient(session()));
    if (!board_) return;
    // The board keeps the callback, so it captures a reference that is checked on each call
    // instead of a bare this.
    engine::CompRef<LocalBoardPanel> self(this);
    screenToken_ = board_->installScreen(
        [self](const std::string&, const std::vector<engine::BoardEntry>& top) {
            if (LocalBoardPanel* panel = self.get()) panel->show(top);
        });
}

void LocalBoardPanel::onDestroy() {
    // Only while that board is still the client: one set up later may have replaced it.
    if (board_ && board_ == &engine::leaderboardClient(session()))
        board_->removeScreen(screenToken_);
    board_ = nullptr;
}

void LocalBoardPanel::show(const std::vector<engine::BoardEntry>& top) {
    if (rows) {
        // Children without the cell tag stay, so other objects can live under rows.
        for (engine::SceneObject* old : rows->children())
            if (old->compareTag(LB_ExitBtn::kCellTag)) world().destroy(old);
    }
    if (TXT_Empty) TXT_Empty->setActive(top.empty());
    if (rows && Prf_Cell) {
        const engine::Vec3 origin = rows->position();
        for (std::size_t i = 0; i < top.size(); ++i) {
            engine::Vec3 at = origin;
            // With rowStep 0.9 the third row (i = 2) sits 1.8 below the first.
            at.y -= rowStep * static_cast<float>(i);
            engine::SceneObject* row = engine::instantiate(world(), Prf_Cell, at);
            if (!row) break;
            row->setParent(rows.get());
            row->setName("Row" + std::to_string(i + 1));  // unique paths for scripts and dumps
            row->setTag(LB_ExitBtn::kCellTag);
            setText(*row, "Rank", std::to_string(i + 1) + ".");
            setText(*row, "Score", std::to_string(top[i].score));
            setText(*row, "Date", top[i].date);
        }
    }
    if (exitGlue) exitGlue->turnOnLBexit();
}

}  // namespace lilyhop
