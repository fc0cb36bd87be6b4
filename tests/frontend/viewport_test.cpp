/*
 * Converts points between the window and a 1080 by 1920 screen and compares each result with a
 * table of expected pairs, in both directions. Window y grows downward while screen y grows
 * upward, so a window's top edge maps to 1920.
 */
#include "frontend/viewport.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

TEST(ViewportTest, AWindowPointReachesTheScreenPointItShowsAcrossBarsAndDenseDisplays) {
    const engine::Vector2 screen{1080, 1920};
    struct Case {
        const char* what;
        engine::Vector2 window;
        engine::Vector2 output;
        engine::Vector2 point;
        engine::Vector2 expected;
    };
    // A 1000 by 960 window shows the screen at half size, 540 wide, which leaves a bar of 230 on
    // each side.
    const Case cases[] = {
        {"the portrait window's centre", {540, 960}, {540, 960}, {270, 480}, {540, 960}},
        {"its top-left corner is the screen's top", {540, 960}, {540, 960}, {0, 0}, {0, 1920}},
        {"its bottom-right corner", {540, 960}, {540, 960}, {540, 960}, {1080, 0}},
        {"a wide window: past the left bar", {1000, 960}, {1000, 960}, {230, 960}, {0, 0}},
        {"a wide window: the middle", {1000, 960}, {1000, 960}, {500, 480}, {540, 960}},
        {"twice the pixels of its units", {540, 960}, {1080, 1920}, {135, 240}, {270, 1440}},
    };
    for (const Case& c : cases) {
        const engine::Vector2 got = WindowToScreen(c.point, c.window, c.output, screen);
        EXPECT_NEAR(got.x, c.expected.x, 0.5f) << c.what;
        EXPECT_NEAR(got.y, c.expected.y, 0.5f) << c.what;
        const engine::Vector2 back = ScreenToWindow(c.expected, c.window, c.output, screen);
        EXPECT_NEAR(back.x, c.point.x, 0.5f) << c.what << " (back to the window)";
        EXPECT_NEAR(back.y, c.point.y, 0.5f) << c.what << " (back to the window)";
    }
    // Bar points are not clamped: (10 - 230) * 2 gives -440.
    EXPECT_LT(WindowToScreen({10, 480}, {1000, 960}, {1000, 960}, screen).x, 0.0f) << "a point on a bar";
}

}  // namespace
}  // namespace frontend
