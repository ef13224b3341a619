#pragma once
// WorldBoardPanel: the board panel of a game pointed at an online board
// service (engine/services/online_board.h). While it runs it is the online
// board's screen; it shows what the board hands it and says which board that
// is on `TXT_Source`:
//
// - the world ranks ("WORLD", or one of the labels below when the service
//   did not rank the player's last posted run of the mode): one copy of
//   `Prf_WorldRow` per row (children
//   "Rank", "Name", "Score", each with a Text), tagged "LB_Cell", laid out as
//   the local rows are; the player's own row (also when it is far below the
//   top, shown last) in `youColor`. `worldHeads` is shown, `deviceHeads`
//   hidden; `TXT_Empty` when nobody is ranked yet;
// - this device's board ("THIS DEVICE"), when the service does not answer:
//   the column heads the other way round, and the rows through the
//   LocalBoardPanel on the same object.
//
// With the world ranks the player picks the board: `modeButtons` (previous,
// next) step through survival, arcade and retro, and `periodTabs` (all
// time, this week) pick the period, the shown tab's Button in `tabOnColor`
// (its plate white, so the look is the colour itself); `title`
// and `TXT_Empty` name the mode. A pick asks the service again and the rows
// follow when it answers, the pressed button keeping the selection; a pick
// while a read or a download is on its way is ignored. This device's board has one mode
// (`deviceMode`): the pickers hide.
//
// With the world ranks `nameButton` shows the player's board name ("NAME:
// FROG-84C9" until one is chosen) and opens the name entry.
//
// With the world ranks, `watchButton` (WATCH #1) shows beside
// `continueButton` when the first row names its run; pressed, it downloads
// that run's replay and plays it in the window as WATCH BEST RUN does (the
// menu comes back after it). The file is kept as
// world-best-MODE.replay in the game's cache folder (the system's temporary
// folder when there is none): it can always be fetched again. The bytes are
// outside input: a file the replay reader refuses, or one recorded by another
// build (which would not play the same), is not watched, and the button
// says so ("NO REPLAY", "OTHER VERSION") until the panel shows again. Nor is
// one that arrives after CONTINUE was pressed.
//
// Rows, their step, the empty text and the panel's opening are the sibling
// LocalBoardPanel's. Without an online board (the local board alone) it does
// nothing and the LocalBoardPanel shows the board as it always has.
#include <filesystem>
#include <optional>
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

class LocalBoardPanel;

class WorldBoardPanel : public engine::Component {
  public:
    static constexpr const char* kTypeName = "WorldBoardPanel";
    static void describe(engine::TypeBuilder<WorldBoardPanel>& t) {
        t.field("Prf_WorldRow", &WorldBoardPanel::Prf_WorldRow);
        t.field("TXT_Source", &WorldBoardPanel::TXT_Source);
        t.field("worldHeads", &WorldBoardPanel::worldHeads);
        t.field("deviceHeads", &WorldBoardPanel::deviceHeads);
        t.field("youColor", &WorldBoardPanel::youColor);
        t.field("watchButton", &WorldBoardPanel::watchButton);
        t.field("continueButton", &WorldBoardPanel::continueButton);
        t.field("besideX", &WorldBoardPanel::besideX);
        t.field("title", &WorldBoardPanel::title);
        t.field("modeButtons", &WorldBoardPanel::modeButtons);
        t.field("periodTabs", &WorldBoardPanel::periodTabs);
        t.field("tabOnColor", &WorldBoardPanel::tabOnColor);
        t.field("tabOffColor", &WorldBoardPanel::tabOffColor);
        t.field("deviceMode", &WorldBoardPanel::deviceMode);
        t.field("nameButton", &WorldBoardPanel::nameButton);
        t.method("WatchWorldBest", &WorldBoardPanel::WatchWorldBest);
        t.method("CancelWatch", &WorldBoardPanel::CancelWatch);
        t.method("PreviousMode", &WorldBoardPanel::PreviousMode);
        t.method("NextMode", &WorldBoardPanel::NextMode);
        t.method("ShowAllTime", &WorldBoardPanel::ShowAllTime);
        t.method("ShowThisWeek", &WorldBoardPanel::ShowThisWeek);
    }
    static constexpr const char* kWorldLabel = "WORLD";
    static constexpr const char* kDeviceLabel = "THIS DEVICE";
    // The world ranks, when the service did not rank the player's last run
    // of the mode (another build's, or refused for another reason).
    static constexpr const char* kWorldOtherVersionLabel = "WORLD - LAST RUN: OTHER VERSION";
    static constexpr const char* kWorldNotRankedLabel = "WORLD - LAST RUN NOT RANKED";
    static constexpr const char* kWatchLabel = "WATCH #1";
    static constexpr const char* kLoadingLabel = "LOADING";
    static constexpr const char* kNoReplayLabel = "NO REPLAY";
    static constexpr const char* kOtherVersionLabel = "OTHER VERSION";

    engine::TemplateRef Prf_WorldRow;              // Editor: one world row
    engine::ObjectRef TXT_Source;                  // Editor: the label saying which board
    engine::ObjectRef worldHeads;                  // Editor: column heads of the world rows
    std::vector<engine::ObjectRef> deviceHeads;    // Editor: column heads of the local rows
    engine::Color youColor{0.1f, 0.45f, 0.2f, 1};  // Editor: the player's own row
    engine::ObjectRef watchButton;  // Editor: plays the first row's run (its label: child "Label")
    engine::ObjectRef continueButton;  // Editor: closes the panel; moved aside for watchButton
    float besideX = 1.75f;    // Editor: world units either side of the middle, both buttons shown
    engine::ObjectRef title;  // Editor: "SURVIVAL SCORES" and so on
    std::vector<engine::ObjectRef> modeButtons;        // Editor: previous and next mode
    std::vector<engine::ObjectRef> periodTabs;         // Editor: all time, this week
    engine::Color tabOnColor{0.53f, 0.86f, 0.37f, 1};  // Editor: the shown period's tab
    engine::Color tabOffColor{0.8f, 0.8f, 0.8f, 1};    // Editor: the other tab
    std::string deviceMode = "survival";               // Editor: the mode of this device's board
    engine::ObjectRef nameButton;  // Editor: opens the name entry (BoardNameEntry), world only

    void show(const engine::BoardView& view);
    // Downloads the first row's run and watches it (bound to watchButton).
    void WatchWorldBest();
    // A download on its way is not watched when it arrives (bound to
    // continueButton beside the panel's closing).
    void CancelWatch() { ++fetchSerial_; }
    // The world board's pickers (bound to modeButtons and periodTabs).
    void PreviousMode();
    void NextMode();
    void ShowAllTime();
    void ShowThisWeek();

    // Where a downloaded best run of `mode` is kept.
    static std::filesystem::path worldBestFile(const std::string& mode);

    void start() override;
    void onDestroy() override;

  private:
    void showWatch(bool on);
    void showPickers(const engine::BoardView& view, bool isWorld, LocalBoardPanel* rowsOwner);
    void ask(std::string mode, std::string period);
    void watchSays(const char* label, bool interactable);
    void fetched(int serial, const std::string& mode, const std::optional<std::string>& replay);

    engine::OnlineBoard* board_ = nullptr;
    int screenToken_ = 0;
    std::string watchRun_, watchMode_;  // the run WATCH #1 plays, and its mode
    bool fetching_ = false;
    int fetchSerial_ = 0;        // of the download that may still be watched
    engine::Vec3 continueHome_;  // continueButton's own local position
};

}  // namespace lilyhop
