/*
 * Checks that a full-screen blit is recorded with its destination and material, and that a null
 * destination records nothing.
 */
#include "engine/render/full_screen_draw.h"

#include <gtest/gtest.h>

#include "engine/fx/material.h"
#include "engine/test_host.h"

namespace engine {
namespace {

TEST(FullScreenDrawTest, EachDrawIsRecordedWithItsTargetAndMaterialAndCreatesTheTarget) {
    TestHost host;
    // The record is static, so draws left by earlier tests must be cleared before counting.
    FullScreenDraw::ResetRecord();
    RenderTextureDescriptor descriptor;
    descriptor.width = 270;
    descriptor.height = 585;
    RenderTexture target(descriptor, "fog");
    const Material material("fog", "");

    FullScreenDraw::Blit(nullptr, material);
    EXPECT_EQ(FullScreenDraw::drawCount(), 0);
    FullScreenDraw::Blit(&target, material);
    FullScreenDraw::Blit(&target, material);
    EXPECT_EQ(FullScreenDraw::drawCount(), 2);
    EXPECT_EQ(FullScreenDraw::lastDraw().destination, &target);
    EXPECT_EQ(FullScreenDraw::lastDraw().material, &material);
    EXPECT_EQ(FullScreenDraw::lastDraw().source, nullptr);
    // Nothing here creates the target explicitly; the blit has to do it.
    EXPECT_TRUE(target.IsCreated());
}

}  // namespace
}  // namespace engine
