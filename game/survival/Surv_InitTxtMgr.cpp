/*
 * Copies the number stored under "BstScre" into a text widget once, at start; a best stored later
 * does not reach it.
 */
#include "game/survival/Surv_InitTxtMgr.h"

#include <string>

#include "engine/core/session.h"
#include "engine/prefs/preferences.h"
#include "game/survival/Surv_TxtMgr.h"

namespace lilyhop {

void Surv_InitTxtMgr::start() {
    showText(txt_Bst, std::to_string(session().preferences().getInt("BstScre")));
}

}  // namespace lilyhop
