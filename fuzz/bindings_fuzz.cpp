// Fuzzes the bindings stored in the preferences: a preferences text is read
// as the game reads it, and the stored slots are applied through the
// loader the game calls (applyStoredBindings). Whatever the file holds,
// every slot ends up listening to a control of the right device.
#include <cstdlib>

#include "engine/core/session.h"
#include "engine/input/control_names.h"
#include "engine/input/input_action_library.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/prefs_format.h"
#include "fuzz_support.h"
#include "game/controls/hop_bindings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    engine::loadInputActionsFolder(LILYHOP_ASSET_DIR "/input");  // the shipped map, as at start
    fuzz::writeSeed(*argc, *argv, "bindings.json",
                    "{\n  \"Bind_Key_Jump_Forward\": 9,\n  \"Bind_Key_PauseDialogue\": 23,\n"
                    "  \"Bind_Pad_Jump_Left\": 3,\n  \"Bind_Pad_PauseDialogue\": 1\n}\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = engine::parsePrefsText(fuzz::textOf(data, size));
    if (!parsed.error.empty()) return 0;  // the preferences' own target covers refusals
    engine::Preferences prefs;
    for (const auto& [key, value] : parsed.table) prefs.setInt(key, value);
    engine::Session session;
    session.setPreferences(&prefs);
    lilyhop::applyStoredBindings(session);
    for (int i = 0; i < lilyhop::kHopActionCount; ++i) {
        const auto action = static_cast<lilyhop::HopAction>(i);
        if (!engine::isKeyboardControl(lilyhop::boundControl(session, action, false))) std::abort();
        if (!engine::isGamepadControl(lilyhop::boundControl(session, action, true))) std::abort();
    }
    lilyhop::restoreDefaultBindings(session);
    return 0;
}
