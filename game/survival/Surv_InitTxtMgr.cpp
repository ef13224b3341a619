/*
 * Writes the stored best into the text once at start; later changes of the value are not followed.
 */
#include "game/survival/Surv_InitTxtMgr.h"

#include <string>

#include "engine/prefs/preferences.h"
#include "game/survival/Surv_TxtMgr.h"

namespace lilyhop {

void Surv_InitTxtMgr::start() {
    showText(txt_Bst, std::to_string(engine::activePreferences().getInt("BstScre")));
}

}  // namespace lilyhop
