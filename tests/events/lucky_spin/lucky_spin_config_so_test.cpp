/*
 * Checks the lookups of the Lucky Spin configuration objects and then the content the game ships.
 * The first two tests build small objects in memory and probe wrapping, empty entries and
 * duplicates. The last one loads the real configuration from the content folder, so an edit to
 * that content can fail it without a code change.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/content_object.h"
#include "events/lucky_spin/lucky_spin_config_so.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace game {
namespace {

std::shared_ptr<LuckySpinWheelSO> NamedLuckyWheel(const std::string& id) {
    auto wheel = std::make_shared<LuckySpinWheelSO>();
    wheel->WheelId = id;
    return wheel;
}

TEST(LuckySpinConfigTest, TheRotationWrapsBothWays) {
    LuckySpinConfigSO config;
    // Asked while the configuration is still empty: both lookups answer with null instead of
    // failing.
    EXPECT_EQ(config.GetWheel(0), nullptr);
    EXPECT_EQ(config.GetIapPackage(IAPCategory::None), nullptr);
    config.RotationOrder = {NamedLuckyWheel("a"), NamedLuckyWheel("b"), NamedLuckyWheel("c")};
    struct Case {
        int32_t index;
        const char* wheel;
    };
    // The index is reduced modulo the three wheels and kept non-negative: 7 leaves 1, so "b"; -1
    // becomes 2, so "c". INT32_MIN leaves -2, which becomes 1, so "b"; it has no positive int32_t
    // counterpart, so negating it first would overflow.
    for (const Case c : {Case{-1, "c"}, Case{7, "b"}, Case{0, "a"}, Case{INT32_MIN, "b"}})
        EXPECT_EQ(config.GetWheel(c.index)->WheelId, c.wheel) << c.index;
}

TEST(LuckySpinConfigTest, SpecialSlotAndPackagesAreTheFirstThatMatch) {
    LuckySpinWheelSO wheel;
    EXPECT_EQ(wheel.GetSpecialSlotIndex(), -1);
    for (int i = 0; i < 8; ++i)
        wheel.Slots.emplace_back(LuckySpinSlotConfig{.SlotId = "s" + std::to_string(i)});
    // An emptied slot in front of the matches: both searches have to step over it, and its former
    // id "s1" is no longer found.
    wheel.Slots[1].reset();
    wheel.Slots[4]->IsSpecial = true;
    wheel.Slots[6]->IsSpecial = true;
    EXPECT_EQ(wheel.GetSpecialSlotIndex(), 4);
    // The lookup returns the address of the wheel's own slot, not of a copy.
    EXPECT_EQ(wheel.GetSlot("s5"), &*wheel.Slots[5]);
    EXPECT_EQ(wheel.GetSlot("s1"), nullptr);

    LuckySpinConfigSO config;
    // An empty entry comes first and two packages share a category, so the lookup must skip the
    // one and settle on "m" ahead of "m2".
    config.IapPackages = {std::nullopt, LuckySpinIapPackageConfig{"m", static_cast<IAPCategory>(1401), 0},
                          LuckySpinIapPackageConfig{"m2", static_cast<IAPCategory>(1401), 3}};
    EXPECT_EQ(config.GetIapPackage(static_cast<IAPCategory>(1401))->PackageId, "m");
    EXPECT_EQ(config.GetIapPackage(static_cast<IAPCategory>(1403)), nullptr);
}

TEST(LuckySpinConfigTest, TheShippedConfigurationHasThreeFitWheelsSixQuestKindsAndFourPackages) {
    const auto config = LoadContentObject<LuckySpinConfigSO>(OSTIV_CONTENT_DIR, "LuckySpinConfigSO");
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->RotationOrder.size(), 3u);
    for (const auto& wheel : config->RotationOrder) {
        EXPECT_TRUE(LuckySpinService::ValidateWheelRuntime(wheel.get())) << wheel->WheelId;
        std::vector<int32_t> spins;
        for (const auto& milestone : wheel->Milestones) spins.push_back(milestone->RequiredSpins);
        EXPECT_EQ(spins, (std::vector<int32_t>{10, 20, 30})) << wheel->WheelId;
    }
    std::set<std::string> ids;
    std::set<LuckySpinQuestType> kinds;
    for (const auto& quest : config->DailyQuestPool) {
        ids.insert(quest->QuestId);
        kinds.insert(quest->QuestType);
    }
    // Sets drop duplicates, so six in both means six different ids and six different kinds, not
    // merely six entries.
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(kinds.size(), 6u);
    std::vector<int32_t> categories;
    for (const auto& package : config->IapPackages)
        categories.push_back(static_cast<int32_t>(package->Category));
    // Compared as a list, so the packages' order in the content counts too.
    EXPECT_EQ(categories, (std::vector<int32_t>{1400, 1401, 1402, 1403}));
}

}  // namespace
}  // namespace game
