/*
 * Checks the fortune configuration objects: the rotation and the end of a session, the lists of a
 * wheel, and the lookups by id or category on wheels, quests and shops. Most tests fill the
 * objects by hand with empty entries and repeated ids, to fix what a lookup returns for them. The
 * last two load the shipped content instead and check that its wheels can be spun and that its
 * shop packages lead to products in the store catalogue.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "config/content_object.h"
#include "config/economy/iap_product_so.h"
#include "events/fortune/fortune_config_so.h"

namespace game {
namespace {

FortuneSlotConfig NamedFortuneSlot(const std::string& id, bool special = false) {
    return FortuneSlotConfig{.SlotId = id, .IsSpecial = special};
}

TEST(FortuneConfigTest, TheRotationWrapsBothWaysAndDefaultsToThreeDaysOfEach) {
    FortuneConfigSO config;
    // Without a rotation object both calls answer null, so a caller has to check before using the
    // entry.
    EXPECT_EQ(config.Rotation(), nullptr);
    EXPECT_EQ(config.GetEntry(0), nullptr);
    config.RotationOrder = std::make_shared<FortuneRotationSO>();
    ASSERT_EQ(config.Rotation()->size(), 2u);
    EXPECT_EQ(config.GetEntry(0)->Type, FortuneType::Equipment);
    EXPECT_EQ(config.GetEntry(0)->DurationDays, 3);
    EXPECT_EQ(config.GetEntry(1)->Type, FortuneType::Pet);
    EXPECT_EQ(config.GetEntry(1)->DurationDays, 3);
    struct Case {
        int32_t index;
        FortuneType type;
    };
    // The index is reduced to 0 or 1 and stays non-negative: -1 and 5 become 1, 4 becomes 0.
    // INT32_MIN is even and gives 0, INT32_MAX is odd and gives 1; a negative remainder used as it
    // is would point before the list.
    for (const Case c :
         {Case{-1, FortuneType::Pet}, Case{5, FortuneType::Pet}, Case{4, FortuneType::Equipment},
          Case{INT32_MIN, FortuneType::Equipment}, Case{INT32_MAX, FortuneType::Pet}})
        EXPECT_EQ(config.GetEntry(c.index)->Type, c.type) << c.index;

    // With a single entry, index 3 wraps to 0 and finds the empty one there.
    config.RotationOrder->Entries = {std::nullopt};
    EXPECT_EQ(config.GetEntry(3), nullptr) << "an empty entry";
    // With no entries there is no size to wrap by, so GetEntry has to return before it takes a
    // remainder by 0.
    config.RotationOrder->Entries.clear();
    EXPECT_EQ(config.GetEntry(0), nullptr);
}

TEST(FortuneConfigTest, ASessionEndsAtTheUtcMidnightItsWholeDaysReach) {
    constexpr int64_t day = FortuneScheduleEntry::SecondsPerDay;
    // A multiple of 86400, so d itself is a midnight and the offsets below are times within that
    // day.
    constexpr int64_t d = 1799107200;  // 2027-01-05 00:00:00 UTC
    struct Case {
        int32_t days;
        int64_t start;
        int64_t end;
    };
    // The day of the start counts as the first whole day. Three days from 15:00 on day d end at d
    // + 3 days, and so do three days from the last second of day d. A one-day session started at d
    // + 1 therefore lasts 86399 seconds.
    const Case cases[] = {
        {3, d + 15 * 3600, d + 3 * day},  // 2 days 9 hours
        {3, d, d + 3 * day},              // exactly 3 days
        {3, d + day - 1, d + 3 * day},
        {1, d + 1, d + day},
    };
    for (const Case& c : cases) {
        const FortuneScheduleEntry entry{FortuneType::Equipment, c.days};
        EXPECT_EQ(entry.GetEndTimestamp(c.start), c.end) << c.start;
        // DurationSeconds knows no start and gives the full length, 3 * 86400 = 259200 for three
        // days. It equals the time from start to end only when the start is a midnight.
        EXPECT_EQ(entry.DurationSeconds(), c.days * day);
    }
}

TEST(FortuneConfigTest, AWheelWithoutDataHasNoListsAndAPityOfOne) {
    EquipmentFortuneSO wheel;
    // The first pass sees no records at all, the second an empty record followed by a filled one.
    // Both must read as a wheel without data, as there is no fallback to a later record.
    for (int records = 0; records < 2; ++records) {
        SCOPED_TRACE(records);
        EXPECT_EQ(wheel.Data(), nullptr);
        EXPECT_EQ(wheel.FortuneId(), nullptr);
        EXPECT_EQ(wheel.DisplayName(), nullptr);
        EXPECT_EQ(wheel.Slots(), nullptr);
        EXPECT_EQ(wheel.Milestones(), nullptr);
        EXPECT_EQ(wheel.ExchangeOffers(), nullptr);
        EXPECT_EQ(wheel.PityThreshold(), 1);
        EXPECT_EQ(wheel.GetSpecialSlotIndex(), -1);
        EXPECT_EQ(wheel.GetSlot(""), nullptr);
        wheel.Records = {std::nullopt, FortuneData{}};  // only the first record counts
    }
    EXPECT_EQ(wheel.Type(), FortuneType::Equipment);
    EXPECT_EQ(PetFortuneSO{}.Type(), FortuneType::Pet);

    wheel.Records = {FortuneData{}};
    struct Case {
        int32_t authored;
        int32_t read;
    };
    // Authored values below 1 are read as 1, so 0 and -5 both give 1, while 2 and 100 pass
    // unchanged. Whoever reads the threshold gets a positive number whatever was authored.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{-5, 1}, Case{2, 2}, Case{100, 100}}) {
        wheel.Records[0]->PityThreshold = c.authored;
        EXPECT_EQ(wheel.PityThreshold(), c.read) << c.authored;
    }
}

TEST(FortuneConfigTest, LookupsTakeTheFirstEntryOfAnIdAndSkipEmptyOnes) {
    PetFortuneSO wheel;
    // The overrides sit on the wheel itself and not in a record, so GetVisual answers before
    // Records is filled. The empty entry in front is passed over, and icon_a wins over icon_b for
    // the repeated id.
    wheel.VisualOverrides = {std::nullopt, FortuneVisualOverride{"s1", "icon_a", ""},
                             FortuneVisualOverride{"s1", "icon_b", ""}};
    ASSERT_NE(wheel.GetVisual("s1"), nullptr) << "works without data";
    EXPECT_EQ(wheel.GetVisual("s1")->Icon, "icon_a");
    EXPECT_EQ(wheel.GetVisual("S1"), nullptr) << "ordinal";

    FortuneData data;
    data.FortuneId = "pet";
    data.Slots = {NamedFortuneSlot("s0"), std::nullopt, NamedFortuneSlot("s2", true),
                  NamedFortuneSlot("s2", true)};
    data.Milestones = {std::nullopt, FortuneMilestoneConfig{"m10", 10, {}},
                       FortuneMilestoneConfig{"m10", 20, {}}};
    data.ExchangeOffers = {FortuneExchangeOfferConfig{"x", "first", 5, {}},
                           FortuneExchangeOfferConfig{"x", "second", 9, {}}};
    wheel.Records = {data};
    EXPECT_EQ(*wheel.FortuneId(), "pet");
    // The index is a position in Slots() with empty slots counted: s0 is 0, the empty one 1 and
    // the first s2 is 2. The second special slot is ignored.
    EXPECT_EQ(wheel.GetSpecialSlotIndex(), 2);
    // Addresses are compared here: GetSlot returns a pointer into the wheel's own list and not a
    // copy, so the pointer is good only while that list is left unchanged.
    EXPECT_EQ(wheel.GetSlot("s2"), &*(*wheel.Slots())[2]);
    EXPECT_EQ(wheel.GetSlot("s1"), nullptr);
    EXPECT_EQ(wheel.GetMilestone("m10")->RequiredSpins, 10);
    EXPECT_EQ(wheel.GetExchangeOffer("x")->DisplayName, "first");
    EXPECT_EQ(wheel.GetExchangeOffer("y"), nullptr);
}

TEST(FortuneConfigTest, QuestAndShopLookupsTakeTheFirstMatch) {
    PetFortuneQuestSO quests;
    EXPECT_EQ(quests.GetQuest("q"), nullptr);
    // The amounts 3 and 9 tell the two quests of the same id apart, so the result shows which one
    // was found.
    quests.Records = {std::nullopt, FortuneQuestConfig{.QuestId = "q", .TargetAmount = 3},
                      FortuneQuestConfig{.QuestId = "q", .TargetAmount = 9}};
    EXPECT_EQ(quests.GetQuest("q")->TargetAmount, 3);
    EXPECT_EQ(quests.Type(), FortuneType::Pet);

    EquipmentFortuneShopSO shop;
    EXPECT_EQ(shop.Data(), nullptr);
    EXPECT_EQ(shop.GetIapPackage(static_cast<IAPCategory>(1400)), nullptr);
    FortuneShopData data;
    data.IapPackages = {std::nullopt, LuckySpinIapPackageConfig{"a", static_cast<IAPCategory>(1400), 0},
                        LuckySpinIapPackageConfig{"b", static_cast<IAPCategory>(1400), 2}};
    shop.Records = {data};
    // Nothing above sets AdsPlacement, so this is the default value of FortuneShopData.
    EXPECT_EQ(shop.Data()->AdsPlacement, "fortune_spin_token");
    // Two packages share the category; the empty entry is skipped and the first filled one is
    // returned.
    EXPECT_EQ(shop.GetIapPackage(static_cast<IAPCategory>(1400))->PackageId, "a");
    EXPECT_EQ(shop.GetIapPackage(static_cast<IAPCategory>(1401)), nullptr);
    EXPECT_EQ(shop.Type(), FortuneType::Equipment);
}

TEST(FortuneConfigTest, TheShippedConfigurationRunsTwoFitWheelsForThreeDaysEach) {
    const auto config = LoadContentObject<FortuneConfigSO>(OSTIV_CONTENT_DIR, "FortuneConfigSO");
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->Enabled);
    EXPECT_EQ(config->SingleSpinCost, 1);
    EXPECT_EQ(config->MultiSpinCount, 10);
    ASSERT_NE(config->Rotation(), nullptr);
    ASSERT_EQ(config->Rotation()->size(), 2u);
    EXPECT_EQ(config->GetEntry(0)->Type, FortuneType::Equipment);
    EXPECT_EQ(config->GetEntry(0)->DurationDays, 3);
    EXPECT_EQ(config->GetEntry(1)->Type, FortuneType::Pet);
    EXPECT_EQ(config->GetEntry(1)->DurationDays, 3);
    // The casts bring the two wheel types to their common base, since an initializer list holds
    // elements of one type.
    for (const FortuneSO* wheel : {static_cast<const FortuneSO*>(config->EquipmentFortune.get()),
                                   static_cast<const FortuneSO*>(config->PetFortune.get())}) {
        ASSERT_NE(wheel, nullptr);
        ASSERT_NE(wheel->Data(), nullptr);
        SCOPED_TRACE(*wheel->FortuneId());
        // What a spin asks of a wheel: slots, one special, each weighted and rewarding.
        int special = 0;
        ASSERT_FALSE(wheel->Slots()->empty());
        for (const auto& slot : *wheel->Slots()) {
            ASSERT_TRUE(slot.has_value());
            // Adds 1 for a special slot and 0 for another. The slots are counted here because
            // GetSpecialSlotIndex returns the first special one and would not show a second.
            special += slot->IsSpecial;
            EXPECT_GT(slot->Weight, 0) << slot->SlotId;
            EXPECT_FALSE(slot->Rewards.empty()) << slot->SlotId;
        }
        EXPECT_EQ(special, 1);
        std::vector<int32_t> spins;
        // The authored order is part of the check: the same milestones listed as 20, 10, 30 would
        // fail.
        for (const auto& milestone : *wheel->Milestones()) spins.push_back(milestone->RequiredSpins);
        EXPECT_EQ(spins, (std::vector<int32_t>{10, 20, 30}));
    }
    EXPECT_EQ(config->EquipmentFortune->Type(), FortuneType::Equipment);
    EXPECT_EQ(config->PetFortune->Type(), FortuneType::Pet);
}

// Each wheel's shop sells packages of its own, each a spin-token product of the store catalogue.
TEST(FortuneConfigTest, TheShippedShopsSellTheirOwnSpinTokenPackages) {
    const auto config = LoadContentObject<FortuneConfigSO>(OSTIV_CONTENT_DIR, "FortuneConfigSO");
    const auto catalogue = LoadContentObject<IAPProductSO>(OSTIV_CONTENT_DIR, "IAPProductSO");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(catalogue, nullptr);
    // Declared outside the loop so that it spans both shops: insert reports false for a category
    // repeated within one shop or between the two.
    std::set<IAPCategory> categories;
    for (const FortuneShopSO* shop : {static_cast<const FortuneShopSO*>(config->EquipmentFortuneShop.get()),
                                      static_cast<const FortuneShopSO*>(config->PetFortuneShop.get())}) {
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(shop->Data(), nullptr);
        SCOPED_TRACE(shop->Data()->ShopId);
        EXPECT_GT(shop->Data()->FreeTokenAmount, 0);
        EXPECT_GT(shop->Data()->GemCost, 0);
        ASSERT_FALSE(shop->Data()->IapPackages.empty());
        for (const auto& package : shop->Data()->IapPackages) {
            ASSERT_TRUE(package.has_value());
            EXPECT_TRUE(categories.insert(package->Category).second) << "one wheel per category";
            // The category is the key from a package into the catalogue; a package whose category
            // has no product there fails the test.
            const IAPProduct* product = catalogue->GetIAPProductByCategory(package->Category);
            ASSERT_NE(product, nullptr) << package->PackageId;
            ASSERT_FALSE(product->Rewards.empty());
            // Only the first reward is checked, so a product may carry others after the token.
            EXPECT_EQ(product->Rewards[0]->RewardType, RewardType::FortuneSpinToken);
        }
    }
}

}  // namespace
}  // namespace game
