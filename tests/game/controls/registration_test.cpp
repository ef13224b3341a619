// Scenes bind buttons and delayed calls to operations by name, so the
// registered names must be exactly those the scenes use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component_type.h"
#include "game/controls/register_controls.h"

namespace {

// Equal counts together with finding each expected name make the match exact: a missing or
// misspelt name fails the lookup, and an extra registration fails the count. Adding a field or
// method to a listed component therefore means extending this table too. FroggyControl must be
// registered although it exposes no fields or methods.
TEST(ControlsRegistrationTest, TypesFieldsAndOperationsAreFoundByName) {
    struct Case {
        const char* type;
        std::vector<std::string> fields;
        std::vector<std::string> methods;
    } cases[] = {
        {"FroggyControl", {}, {}},
        {"CtrlButtons", {"isRetroMode"}, {"up", "down", "left", "right", "AllowJump"}},
        {"ControlsBtnMgr",
         {"controlsBttn", "SFX_BtnPress", "continueBttn", "controlsButton"},
         {"BttnAppear", "BttnDisappear", "StopTime", "StartTime"}},
        {"ControlsBttn", {"controlsBttn", "SFX_BtnPress"}, {"BttnAppear"}},
        {"GamePaused",
         {"SFX_ButtonPress", "DefBttn", "isRetro"},
         {"showPauseDialogue", "ExitNotPressed", "ExitPressed", "SetDefaultButtonSlec", "StopTime",
          "ResetCnPress", "ExitToMenu"}},
    };
    lilyhop::registerControlsComponents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const engine::ComponentType* type = engine::componentRegistry().find(c.type);
        // Asserts instead of expecting, because the checks below dereference the type; an unknown
        // name ends the test here.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->fields.size(), c.fields.size());
        // Appending the name to the failure tells which entry is absent, as SCOPED_TRACE gives the
        // component alone.
        for (const std::string& f : c.fields) EXPECT_NE(type->findField(f), nullptr) << f;
        EXPECT_EQ(type->methods.size(), c.methods.size());
        for (const std::string& m : c.methods) EXPECT_NE(type->findMethod(m), nullptr) << m;
    }
}

}  // namespace
