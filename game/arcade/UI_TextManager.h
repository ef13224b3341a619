#pragma once
// UI_TextManager: the score display of the arcade and retro stages. It shows
// the shared score counter (UI_TextManagerRecord::presentScore) and the best
// score on the play screen and on the game-over panel, and keeps the best
// score in the stored preferences: "TopScore" in arcade stages,
// "TopScore_Retro" in retro ones (isRetro).
//
// Payers add to presentScore and set checkScoreDisplay; the display refreshes
// once in its next per-frame step, however many payments came in that frame.
// The best score rises during the run (every refresh stores a higher score at
// once), so both panels always show the same pair.
//
// With ownScore (the platform-hopping test scene) the score is that scene's
// own: zeroed at every start of the scene (each life, since the scene reloads
// after a death), and no best score is read, shown or stored, so the test
// never touches a mode's record.
#include <string>

#include "engine/components/text.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

class UI_TextManager : public engine::Component {
  public:
    // Its record, in the session (shared_state.h).
    CachedRecord<UI_TextManagerRecord> rec{*this};

    static constexpr const char* kTypeName = "UI_TextManager";
    static void describe(engine::TypeBuilder<UI_TextManager>& t) {
        t.field("TEXT_presentScore", &UI_TextManager::TEXT_presentScore);
        t.field("TEXT_bestScore", &UI_TextManager::TEXT_bestScore);
        t.field("GAMEOVERTEXT_presentScore", &UI_TextManager::GAMEOVERTEXT_presentScore);
        t.field("GAMEOVERTEXT_bestScore", &UI_TextManager::GAMEOVERTEXT_bestScore);
        t.field("isRetro", &UI_TextManager::isRetro);
        t.field("ownScore", &UI_TextManager::ownScore);
        t.method("scoreDisplay", &UI_TextManager::scoreDisplay);
    }

    engine::CompRef<engine::Text> TEXT_presentScore;          // editor: score, play screen
    engine::CompRef<engine::Text> TEXT_bestScore;             // editor: best, play screen
    engine::CompRef<engine::Text> GAMEOVERTEXT_presentScore;  // editor: score, game-over panel
    engine::CompRef<engine::Text> GAMEOVERTEXT_bestScore;     // editor: best, game-over panel
    // Editor: a retro stage; the best score lives under "TopScore_Retro".
    bool isRetro = false;
    // Editor: the scene keeps a score of its own and no best (see above).
    bool ownScore = false;

    // Preference keys of the best scores.
    static constexpr const char* kArcadeBestKey = "TopScore";
    static constexpr const char* kRetroBestKey = "TopScore_Retro";

    // The number format of the score texts: the decimal value padded on the
    // left with '0' to five digits ("00000", "00042"); six or more digits are
    // shown whole. A negative value (no payer makes one) keeps its sign in
    // front of the padded digits ("-00012").
    static std::string formatScore(int value);

    // Refresh: stores presentScore as the best score when it beats the stored
    // one (an equal score writes nothing), then fills the four texts. A missing
    // text ends the refresh there.
    void scoreDisplay();

    // Clears the refresh flag, zeroes the score at the first stage of an
    // arcade run (AppManagerRecord::STATIC_firstStge) or with ownScore, then
    // refreshes.
    void start() override;
    // Refreshes once when checkScoreDisplay is set, and clears it.
    void update(float dt) override;

  private:
    const char* bestKey() const { return isRetro ? kRetroBestKey : kArcadeBestKey; }
};

}  // namespace lilyhop
