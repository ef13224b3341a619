// Buttons bind to LoadScreen's operations by name.
#include <gtest/gtest.h>

#include "engine/core/component_type.h"
#include "game/frontend/register_frontend.h"

namespace {

TEST(FrontendRegistrationTest, LoadScreenIsFoundWithItsFieldsAndOperations) {
    lilyhop::registerFrontendComponents();
    const engine::ComponentType* type = engine::componentRegistry().find("LoadScreen");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->findField("sceneName"), nullptr);
    EXPECT_NE(type->findField("SFX_PressedButton"), nullptr);
    EXPECT_NE(type->findMethod("loadScene"), nullptr);
    EXPECT_NE(type->findMethod("LoadNow"), nullptr);
}

}  // namespace
