/*
 * Picks the preferences table a run uses: one lent by the caller, otherwise one the session makes
 * for itself when first asked.
 */
#include "engine/core/session.h"

#include "engine/prefs/preferences.h"

namespace engine {

Session::Session() = default;
Session::~Session() = default;

Preferences& Session::preferences() {
    if (preferences_) return *preferences_;
    if (!ownPreferences_) ownPreferences_ = std::make_unique<Preferences>();
    return *ownPreferences_;
}

void Session::setPreferences(Preferences* prefs) {
    preferences_ = prefs == ownPreferences_.get() ? nullptr : prefs;
}

}  // namespace engine
