// Buttons and delayed calls reach the front-end operations by name.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component_type.h"
#include "game/frontend/register_frontend.h"

namespace {

// Names are looked up as strings, so a renamed field or method still compiles while the lookup
// fails; these tests catch that.
TEST(FrontendRegistrationTest, LoadScreenIsFoundWithItsFieldsAndOperations) {
    // Each test registers for itself and so can run alone. When both run in one process the
    // registration happens twice, which must leave the entries findable.
    lilyhop::registerFrontendComponents();
    const engine::ComponentType* type = engine::componentRegistry().find("LoadScreen");
    // Must stop the test on null, since the lines below use the pointer.
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->findField("sceneName"), nullptr);
    EXPECT_NE(type->findField("SFX_PressedButton"), nullptr);
    EXPECT_NE(type->findMethod("loadScene"), nullptr);
    EXPECT_NE(type->findMethod("LoadNow"), nullptr);
}

// The strings have to match the registered spelling exactly, odd abbreviations included. A failure
// prints type and method, such as LogoMgr.Shk.
TEST(FrontendRegistrationTest, OperationsBoundByNameAreFound) {
    lilyhop::registerFrontendComponents();
    const struct {
        const char* type;
        std::vector<const char*> methods;
    } table[] = {
        {"UI_NavMang", {"Stat", "ModBack", "StgSlec", "StgSlecBack", "PlyWhoo"}},
        {"UIbtnSlecSFX", {"plySFX", "AllowSfx"}},
        {"ScreenMang", {"loadScene", "loadingText"}},
        {"LogoMgr", {"Shk"}},
        {"ReadyText", {"mveIntoScrn", "EntrWoosh", "ExtWoosh"}},
        {"QuitPrompt", {"Ask", "Stay", "Leave"}},
    };
    for (const auto& row : table) {
        const engine::ComponentType* type = engine::componentRegistry().find(row.type);
        ASSERT_NE(type, nullptr) << row.type;
        for (const char* method : row.methods)
            EXPECT_NE(type->findMethod(method), nullptr) << row.type << "." << method;
    }
    // For these types the test asks just for the registration itself, not for any operation.
    for (const char* name : {"StgBtnMang", "TitleScr", "TitleTxtMve", "UI_TitleButtonMove",
                             "MenuObjectMve", "MenuPanel", "BestScoreText", "AttractMode"})
        EXPECT_NE(engine::componentRegistry().find(name), nullptr) << name;
}

}  // namespace
