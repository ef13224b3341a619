#include "game/services/WorldBoardPanel.h"

#include <string>

#include "engine/components/text.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/services/online_board.h"
#include "game/services/LocalBoardPanel.h"

namespace lilyhop {
namespace {

engine::Text* textOf(engine::SceneObject& row, const char* child) {
    engine::SceneObject* o = row.findChild(child);
    return o ? o->getComponent<engine::Text>() : nullptr;
}

void setActive(const engine::ObjectRef& ref, bool on) {
    if (ref) ref->setActive(on);
}

}  // namespace

void WorldBoardPanel::start() {
    board_ = dynamic_cast<engine::OnlineBoard*>(&engine::leaderboardClient(session()));
    if (!board_) return;
    engine::CompRef<WorldBoardPanel> self(this);
    screenToken_ = board_->installScreen([self](const engine::BoardView& view) {
        if (WorldBoardPanel* panel = self.get()) panel->show(view);
    });
}

void WorldBoardPanel::onDestroy() {
    // Only while that board is still the client: one set up later may have replaced it.
    if (board_ && board_ == &engine::leaderboardClient(session()))
        board_->removeScreen(screenToken_);
    board_ = nullptr;
}

void WorldBoardPanel::show(const engine::BoardView& view) {
    const bool isWorld = view.source == engine::BoardView::Source::World;
    if (TXT_Source)
        if (auto* t = TXT_Source->getComponent<engine::Text>())
            t->text = isWorld ? kWorldLabel : kDeviceLabel;
    setActive(worldHeads, isWorld);
    for (const auto& head : deviceHeads) setActive(head, !isWorld);
    LocalBoardPanel* rowsOwner = object().getComponent<LocalBoardPanel>();
    if (!rowsOwner) return;
    if (!isWorld) return rowsOwner->show(view.device);

    const engine::ObjectRef& rows = rowsOwner->rows;
    if (rows) {
        for (engine::SceneObject* old : rows->children())
            if (old->compareTag(LB_ExitBtn::kCellTag)) world().destroy(old);
    }
    if (rowsOwner->TXT_Empty) rowsOwner->TXT_Empty->setActive(view.world.empty());
    if (rows && Prf_WorldRow) {
        const engine::Vec3 origin = rows->position();
        for (std::size_t i = 0; i < view.world.size(); ++i) {
            const engine::WorldEntry& entry = view.world[i];
            engine::Vec3 at = origin;
            at.y -= rowsOwner->rowStep * static_cast<float>(i);
            engine::SceneObject* row = engine::instantiate(world(), Prf_WorldRow, at);
            if (!row) break;
            row->setParent(rows.get());
            row->setName("Row" + std::to_string(i + 1));
            row->setTag(LB_ExitBtn::kCellTag);
            const std::pair<const char*, std::string> cells[] = {
                {"Rank", std::to_string(entry.rank) + "."},
                {"Name", entry.name},
                {"Score", std::to_string(entry.score)}};
            for (const auto& [child, text] : cells)
                if (engine::Text* t = textOf(*row, child)) {
                    t->text = text;
                    if (entry.you) t->setColor(youColor);
                }
        }
    }
    if (rowsOwner->exitGlue) rowsOwner->exitGlue->turnOnLBexit();
}

}  // namespace lilyhop
