/*
 * Shows an online board's answers and lets the player change the board or watch its top run. start
 * installs a callback through which the board hands each view to show, which sets the label,
 * pickers and watch button and then the rows. The pickers go through ask, which sets mode and
 * period on the board and requests it again, so new rows also arrive through show. WatchWorldBest
 * starts a download that ends in fetched, where the replay is checked, written to a file and
 * handed over for watching. fetching_ blocks picks and further downloads meanwhile, and
 * fetchSerial_ tells a cancelled download apart.
 */
#include "game/services/WorldBoardPanel.h"

#include <cctype>
#include <string>

#include "engine/base/log.h"
#include "engine/components/button.h"
#include "engine/components/text.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/durable_file.h"
#include "engine/runtime/game_assets.h"
#include "engine/runtime/replay_file.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_window.h"
#include "engine/services/online_board.h"
#include "game/services/BoardNameEntry.h"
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

// The world boards, in the order the mode buttons step through them.
constexpr const char* kModes[] = {"survival", "arcade", "retro"};
// Must match the length of kModes: it bounds the search below and the wrap-around of the mode
// buttons.
constexpr int kModeCount = 3;

// A mode not in kModes counts as index 0, so NextMode from it gives arcade.
int modeIndex(const std::string& mode) {
    for (int i = 0; i < kModeCount; ++i)
        if (mode == kModes[i]) return i;
    return 0;
}

std::string upper(std::string s) {
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void WorldBoardPanel::start() {
    // Taken before show can move the button. showWatch measures from this position each time, so
    // repeated shows do not push the button further.
    if (continueButton) continueHome_ = continueButton->localPosition();
    if (watchButton) watchButton->setActive(false);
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
    // The source is tested first, so a refusal matters only with the world ranks; there, any
    // refusal other than unknown-build gets the general not-ranked label.
    if (TXT_Source)
        if (auto* t = TXT_Source->getComponent<engine::Text>())
            t->text = !isWorld                          ? kDeviceLabel
                      : view.refused.empty()            ? kWorldLabel
                      : view.refused == "unknown-build" ? kWorldOtherVersionLabel
                                                        : kWorldNotRankedLabel;
    setActive(worldHeads, isWorld);
    for (const auto& head : deviceHeads) setActive(head, !isWorld);
    LocalBoardPanel* rowsOwner = object().getComponent<LocalBoardPanel>();
    showPickers(view, isWorld, rowsOwner);
    // An empty id, from this device's board, an empty world board or a first row without a run,
    // hides the watch button.
    watchRun_ = isWorld && !view.world.empty() ? view.world.front().run : std::string();
    watchMode_ = view.mode;
    showWatch(!watchRun_.empty());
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
            // The name follows the place on screen, while the Rank cell shows the entry's own
            // rank: a player ranked 57 in the eleventh row is Row11 and reads "57.".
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
    // Opened, or shown again for a pick: then the pressed picker keeps the keys.
    if (rowsOwner->exitGlue &&
        !(rowsOwner->exitGlue->LBexit_Obj && rowsOwner->exitGlue->LBexit_Obj->activeSelf()))
        rowsOwner->exitGlue->turnOnLBexit();
}

void WorldBoardPanel::showPickers(const engine::BoardView& view, bool isWorld,
                                  LocalBoardPanel* rowsOwner) {
    const std::string mode = isWorld ? view.mode : deviceMode;
    if (title)
        if (auto* t = title->getComponent<engine::Text>()) t->text = upper(mode) + " SCORES";
    if (rowsOwner && rowsOwner->TXT_Empty)
        if (auto* t = rowsOwner->TXT_Empty->getComponent<engine::Text>())
            t->text = "NO " + upper(mode) + " RUNS " +
                      (isWorld && view.period == "week" ? "THIS WEEK" : "YET");
    for (const auto& b : modeButtons) setActive(b, isWorld);
    setActive(nameButton, isWorld);
    if (nameButton && board_)
        if (engine::Text* t = textOf(*nameButton.get(), "Label"))
            t->text = BoardNameEntry::buttonText(*board_);
    for (std::size_t i = 0; i < periodTabs.size(); ++i) {
        if (!periodTabs[i]) continue;
        periodTabs[i]->setActive(isWorld);
        // Tab 1 is lit for "week", tab 0 for any other period. With "all", i = 0 compares false ==
        // false and is on, while i = 1 compares true == false and is off.
        const bool on = (i == 1) == (view.period == "week");
        if (auto* button = periodTabs[i]->getComponent<engine::Button>())
            button->normalColor = on ? tabOnColor : tabOffColor;  // times the plate's white
    }
}

// Both strings are copies, so setting the mode cannot disturb the period still to be passed.
void WorldBoardPanel::ask(std::string mode, std::string period) {
    if (!board_ || board_->reading() || fetching_) return;  // one thing asked at a time
    board_->setShownMode(std::move(mode));
    board_->setShownPeriod(std::move(period));
    board_->showLeaderboard();
}

// Adding kModeCount - 1 steps back without a negative remainder: survival, index 0, gives 2 % 3 =
// 2, which is retro.
void WorldBoardPanel::PreviousMode() {
    if (board_)
        ask(kModes[(modeIndex(board_->shownMode()) + kModeCount - 1) % kModeCount],
            board_->shownPeriod());
}

void WorldBoardPanel::NextMode() {
    if (board_)
        ask(kModes[(modeIndex(board_->shownMode()) + 1) % kModeCount], board_->shownPeriod());
}

void WorldBoardPanel::ShowAllTime() {
    if (board_) ask(board_->shownMode(), "all");
}

void WorldBoardPanel::ShowThisWeek() {
    if (board_) ask(board_->shownMode(), "week");
}

// There is one file per mode, so a later download of that mode replaces it. The error_code
// overload does not throw; if it fails, the folder stays empty and the path is relative to the
// working directory.
std::filesystem::path WorldBoardPanel::worldBestFile(const std::string& mode) {
    std::filesystem::path folder = engine::userCacheFolder();
    std::error_code ec;
    if (folder.empty()) folder = std::filesystem::temp_directory_path(ec);
    return folder / ("world-best-" + mode + ".replay");
}

void WorldBoardPanel::showWatch(bool on) {
    if (!watchButton) return;
    watchButton->setActive(on);
    if (on) watchSays(kWatchLabel, true);
    if (continueButton) {
        engine::Vec3 at = continueHome_;
        // With a home x of 0 and besideX 1.75 the button goes to -1.75; when the watch button is
        // hidden it returns home.
        if (on) at.x -= besideX;
        continueButton->setLocalPosition(at);
    }
}

void WorldBoardPanel::watchSays(const char* label, bool interactable) {
    if (!watchButton) return;
    if (engine::Text* t = textOf(*watchButton.get(), "Label")) t->text = label;
    if (auto* button = watchButton->getComponent<engine::Button>())
        button->interactable = interactable;
}

void WorldBoardPanel::WatchWorldBest() {
    if (!board_ || watchRun_.empty() || fetching_) return;
    engine::CompRef<WorldBoardPanel> self(this);
    // The mode is captured along with the run, because a later show may change watchMode_ before
    // the answer comes. The new serial makes this the download that fetched accepts.
    const bool asked = board_->fetchRun(watchRun_, engine::kMaxReplayBytes,
                                        [self, serial = ++fetchSerial_, mode = watchMode_](
                                            const std::optional<std::string>& replay) {
                                            if (WorldBoardPanel* panel = self.get())
                                                panel->fetched(serial, mode, replay);
                                        });
    if (!asked) return watchSays(kNoReplayLabel, false);
    fetching_ = true;
    watchSays(kLoadingLabel, false);
}

// A download started as serial 1 is dropped once CancelWatch has made fetchSerial_ 2. The replay
// must be wanted, present, readable and of this build before it is written, so a refused one does
// not replace the file kept earlier.
void WorldBoardPanel::fetched(int serial, const std::string& mode,
                              const std::optional<std::string>& replay) {
    // Cleared ahead of the returns below, since ask and WatchWorldBest do nothing while it is set.
    fetching_ = false;
    // Closed while the run was on its way: the player has moved on.
    if (serial != fetchSerial_ || !watchButton || !watchButton->activeInHierarchy()) return;
    if (!replay) return watchSays(kNoReplayLabel, false);
    const std::string label = "the world's best " + mode + " run";
    try {
        const engine::Replay read = engine::parseReplay(*replay, label);
        if (read.build != engine::buildVersion()) {
            engine::logEngine(label + " was recorded by build " + read.build +
                              " and this is build " + engine::buildVersion() +
                              "; it would not play the same");
            return watchSays(kOtherVersionLabel, false);
        }
    } catch (const std::exception& e) {
        engine::logEngine(std::string("not watched: ") + e.what());
        return watchSays(kNoReplayLabel, false);
    }
    const std::filesystem::path file = worldBestFile(mode);
    // An empty string means the write succeeded; after an error, no watch is requested.
    if (std::string err = engine::writeFileDurably(file, *replay); !err.empty()) {
        engine::logEngine("not watched: " + err);
        return watchSays(kNoReplayLabel, false);
    }
    engine::logEngine("watch " + label + " " + file.string());
    engine::requestWatch(session(), file.string(), world().sceneName());
}

}  // namespace lilyhop
