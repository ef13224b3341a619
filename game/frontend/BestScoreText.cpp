/*
 * Reads the stored score once at start, so a best score saved later does not change the text; a
 * stored 420 shows as "00420" padded and "420" otherwise.
 */
#include "game/frontend/BestScoreText.h"

#include "engine/components/text.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/prefs/preferences.h"
#include "game/arcade/UI_TextManager.h"

namespace lilyhop {

void BestScoreText::start() {
    auto* text = object().getComponent<engine::Text>();
    if (!text || prefKey.empty()) return;
    const int best = session().preferences().getInt(prefKey);
    text->text = padded ? UI_TextManager::formatScore(best) : std::to_string(best);
}

}  // namespace lilyhop
