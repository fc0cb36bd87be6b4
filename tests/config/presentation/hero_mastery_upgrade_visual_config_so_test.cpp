/*
 * Checks that an upgrade type finds its first visual in a list with a null entry and a repeated
 * type, and that an unlisted type finds none.
 */
#include "config/presentation/hero_mastery_upgrade_visual_config_so.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

TEST(HeroMasteryUpgradeVisualConfigTest, TheFirstPresentEntryOfAKindIsFound) {
    HeroMasteryUpgradeVisualConfigSO table;
    auto visual = [](HeroMasteryUpgradeType type, const char* icon) {
        return std::make_shared<HeroMasteryUpgradeVisual>(
            HeroMasteryUpgradeVisual{.UpgradeType = type, .Icon = icon});
    };
    // The null comes first, so a lookup that read entries without checking them would fail at
    // once. Health is listed twice, and "heart" must win over "second heart".
    table.visuals = {nullptr, visual(HeroMasteryUpgradeType::Health, "heart"),
                     visual(HeroMasteryUpgradeType::UnlockSkill, "skill"),
                     visual(HeroMasteryUpgradeType::Health, "second heart")};
    ASSERT_NE(table.TryGetVisual(HeroMasteryUpgradeType::Health), nullptr);
    EXPECT_EQ(table.TryGetVisual(HeroMasteryUpgradeType::Health)->Icon, "heart");
    EXPECT_EQ(table.TryGetVisual(HeroMasteryUpgradeType::UnlockSkill)->Icon, "skill");
    EXPECT_EQ(table.TryGetVisual(HeroMasteryUpgradeType::RatePunch), nullptr);
}

}  // namespace
}  // namespace game
