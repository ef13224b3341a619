/*
 * Copies one line, picked by the session's random draw, into the text; an empty list draws
 * nothing.
 */
#include "game/survival/random_line.h"

#include "engine/core/session.h"

namespace lilyhop {

void RandomLine::start() {
    if (txtLst.empty()) return;
    const int index = session().random().integer(0, static_cast<int>(txtLst.size()));
    if (engine::Text* t = txt.get()) t->text = txtLst[index];
}

}  // namespace lilyhop
