/*
 * Waits from start and then requests the next scene; with an empty nxtScne the wait ends without a
 * load and the notice stays.
 */
#include "game/survival/SurvivalFinale.h"

#include "engine/core/world.h"

namespace lilyhop {

void SurvivalFinale::describe(engine::TypeBuilder<SurvivalFinale>& t) {
    t.field("nxtScne", &SurvivalFinale::nxtScne);
    t.field("holdTme", &SurvivalFinale::holdTme);
    t.method("LdNxtScne", &SurvivalFinale::LdNxtScne);
}

void SurvivalFinale::start() {
    invoke("LdNxtScne", holdTme);
}

void SurvivalFinale::LdNxtScne() {
    if (!nxtScne.empty()) world().requestSceneLoad(nxtScne);
}

}  // namespace lilyhop
