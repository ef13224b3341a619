/*
 * Mirrors the shared score counter into the on-screen texts and raises the stored best on the way.
 * Both start and update end in scoreDisplay, update only when the shared flag is set. The
 * first-stage flag must be right before start runs, since start uses it to decide whether to zero
 * the counter.
 */
#include "game/arcade/UI_TextManager.h"

#include <cstdlib>

#include "engine/core/session.h"
#include "engine/prefs/preferences.h"

namespace lilyhop {

std::string UI_TextManager::formatScore(int value) {
    // Work in 64 bits so the lowest int keeps its magnitude.
    long long magnitude = std::llabs(static_cast<long long>(value));
    std::string digits = std::to_string(magnitude);
    // 42 gives two digits, three short of five, so three zeros go in front.
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

void UI_TextManager::start() {
    rec().checkScoreDisplay = false;
    if (session().record<AppManagerRecord>().STATIC_firstStge || ownScore) rec().presentScore = 0;
    scoreDisplay();
}

void UI_TextManager::update(float) {
    if (!rec().checkScoreDisplay) return;
    rec().checkScoreDisplay = false;
    scoreDisplay();
}

void UI_TextManager::scoreDisplay() {
    engine::Preferences& prefs = session().preferences();
    // Done before any text is filled: a score of 450 over a best of 300 is read back below as 450,
    // and it is kept even if a text is missing.
    if (!ownScore && prefs.getInt(bestKey()) < rec().presentScore)
        prefs.setInt(bestKey(), rec().presentScore);

    const std::string score = formatScore(rec().presentScore);
    engine::Text* scoreText = TEXT_presentScore.get();
    if (!scoreText) return;
    scoreText->text = score;
    engine::Text* overScoreText = GAMEOVERTEXT_presentScore.get();
    if (!overScoreText) return;
    overScoreText->text = score;
    if (ownScore) return;
    const std::string best = formatScore(prefs.getInt(bestKey()));
    engine::Text* bestText = TEXT_bestScore.get();
    if (!bestText) return;
    bestText->text = best;
    engine::Text* overBestText = GAMEOVERTEXT_bestScore.get();
    if (!overBestText) return;
    overBestText->text = best;
}

}  // namespace lilyhop
