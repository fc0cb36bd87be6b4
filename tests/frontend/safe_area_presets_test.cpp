/*
 * Applies each safe-area preset at two screen sizes and checks the resulting rectangles against
 * each other: the safe area and the cutouts lie on the screen, and no cutout reaches into the safe
 * area. The resolution is set before a preset is applied, as the expected values depend on it.
 */
#include "frontend/safe_area_presets.h"

#include <gtest/gtest.h>

#include "engine/test_host.h"
#include "engine/ui/screen.h"

namespace frontend {
namespace {

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Strict comparisons, so rectangles that only share an edge do not overlap: a cutout may end
// exactly where the safe area begins.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(SafeAreaPresetsTest, EachPresetKeepsItsCutoutsOutsideItsSafeAreaAtAnyScreenSize) {
    engine::TestHost host;
    // Compares addresses: the lookup has to return the table's own entry, not a copy.
    ASSERT_EQ(FindSafeAreaPreset("notch"), &SafeAreaPresets()[1]);
    EXPECT_EQ(FindSafeAreaPreset("no-such-phone"), nullptr);
    EXPECT_EQ(FindSafeAreaPreset(""), nullptr);
    for (const engine::Vector2 size : {engine::Vector2{1080, 1920}, engine::Vector2{540, 960}}) {
        engine::Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
        const engine::Rect screen{0, 0, size.x, size.y};
        for (const SafeAreaPreset& preset : SafeAreaPresets()) {
            ApplySafeArea(preset);
            const engine::Rect safe = engine::Screen::safeArea();
            EXPECT_TRUE(Inside(safe, screen)) << preset.name;
            // The insets are given for a screen 1920 high and scale with it: insets of 100 in all
            // leave 1820 at full size and 910 at 960. The half pixel leaves room for rounding.
            EXPECT_NEAR(safe.height, size.y * (1920 - preset.top - preset.bottom) / 1920, 0.5f)
                << preset.name;
            ASSERT_EQ(engine::Screen::cutouts().size(), preset.cutouts.size()) << preset.name;
            for (const engine::Rect& cutout : engine::Screen::cutouts()) {
                EXPECT_TRUE(Inside(cutout, screen)) << preset.name;
                EXPECT_FALSE(Overlap(cutout, safe)) << preset.name;
            }
        }
    }
}

}  // namespace
}  // namespace frontend
