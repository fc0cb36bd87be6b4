/*
 * Dresses a player record in chosen items and checks which equipment sets the resolver reports, at
 * which level and with which effect. Each worn item leads through the database to its set, the
 * pieces are counted per set, and the lowest rarity among them picks the level row of the set's
 * definition. A set can be listed without being active, and active without a usable effect; the
 * two tests tell these states apart. Wear pushes into both optional lists, so they must have been
 * emplaced before it runs.
 */
#include "equipment/equipment_set_resolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/equipment_database.h"
#include "config/equipment_set_config_so.h"
#include "data/records/player_data.h"

namespace game {
namespace {

// Items 10 + slot of the Undying set, 20 + slot of BloodReaper, 30 + slot without a set, one per slot type.
class EquipmentSetResolverTest : public ::testing::Test {
protected:
    EquipmentSetResolverTest() {
        for (int slot = 0; slot < 6; ++slot) {
            const auto type = static_cast<EquipmentType>(slot);
            for (auto [base, set] : {std::pair{10, EquipmentSetType::Undying},
                                     {20, EquipmentSetType::BloodReaper},
                                     {30, EquipmentSetType::None}})
                database->equipmentConfigs.push_back(std::make_shared<EquipmentConfigSO>(
                    EquipmentConfigSO{.Id = base + slot, .EquipmentType = type, .SetType = set}));
        }
        auto undying = std::make_shared<EquipmentSetDefinition>(
            EquipmentSetDefinition{.SetType = EquipmentSetType::Undying,
                                   .EffectType = EquipmentSetEffectType::ReviveOnLethalDamage});
        // Row 3 breaks both bounds on purpose, so that a set resolved at level 3 shows the
        // clamping; the other rows stay in range, such as 40 percent and one revive at level 4.
        for (int level = 1; level <= 6; ++level)
            undying->LevelEffects.push_back(
                {.SetLevel = level,
                 .ReviveHealthPercent = level == 3 ? 150.0f : 10.0f * static_cast<float>(level),
                 .MaxRevivesPerRun = level == 3 ? -2 : 1});
        // Only Undying gets a definition; BloodReaper is known solely through the items that name
        // it.
        setConfig->SetSetDefinitions({undying});
        player.EquipmentOwnedList.emplace();
        player.EquippedEquipmentSlotList.emplace();
    }

    // Wears the items, one per slot in the given order, with the rarities.
    void Wear(const std::vector<std::pair<int, RarityType>>& items) {
        // Owner ids restart at 1 on each call, so a second call on the same record would repeat
        // them; the record has to be replaced in between.
        int64_t ownerId = 1;
        for (auto [itemId, rarity] : items) {
            player.EquipmentOwnedList->push_back(
                EquipmentItemSaveData{.OwnerId = ownerId, .ItemId = itemId, .RarityType = rarity});
            // The last digit of an item id is its slot type: item 25 goes into slot 5, the type
            // its configuration was built with.
            player.EquippedEquipmentSlotList->push_back(
                EquippedEquipmentSlotSaveData{static_cast<EquipmentType>(itemId % 10), ownerId, 1});
            ++ownerId;
        }
    }

    std::shared_ptr<EquipmentDatabaseSO> database = std::make_shared<EquipmentDatabaseSO>();
    std::shared_ptr<EquipmentSetConfigSO> setConfig = std::make_shared<EquipmentSetConfigSO>();
    PlayerData player;
};

TEST_F(EquipmentSetResolverTest, FourPiecesActivateASetAtTheLevelOfTheirLowestRarity) {
    // Undying is worn as Epic, Epic, Legendary and Rare, so Rare decides and gives level 3. The
    // BloodReaper piece goes on first, which shows that the entries don't follow the order of
    // wearing, and the two Common items of other kinds must not lower Undying's level.
    Wear({{25, RarityType::Common},
          {10, RarityType::Epic},
          {11, RarityType::Epic},
          {12, RarityType::Legendary},
          {13, RarityType::Rare},
          {34, RarityType::Common}});
    const auto resolution = EquipmentSetResolver::Resolve(&player, database.get(), setConfig.get());
    ASSERT_EQ(resolution->Entries().size(), 2u) << "no entry for items of no set";
    const EquipmentSetEffectSnapshot& undying = resolution->Entries()[0];
    EXPECT_EQ(undying.SetType(), EquipmentSetType::Undying) << "sorted by set";
    EXPECT_EQ(undying.EquippedPieceCount(), 4);
    EXPECT_EQ(undying.SetLevel(), 3);
    EXPECT_TRUE(undying.IsEffectUsable());
    EXPECT_FLOAT_EQ(undying.ReviveHealthPercent(), 100) << "the level-3 row's 150 is bounded";
    EXPECT_EQ(undying.MaxRevivesPerRun(), 0) << "the row's -2 is bounded";
    const EquipmentSetEffectSnapshot& bloodReaper = resolution->Entries()[1];
    EXPECT_EQ(bloodReaper.EquippedPieceCount(), 1);
    EXPECT_EQ(bloodReaper.SetLevel(), 0);
    EXPECT_FALSE(bloodReaper.IsActive());
    ASSERT_EQ(resolution->ActiveEffects().size(), 1u);
    // TryGetActive passes over a set that is merely listed, while TryGet finds it at level 0 too.
    EXPECT_NE(resolution->TryGetActive(EquipmentSetType::Undying), nullptr);
    EXPECT_EQ(resolution->TryGetActive(EquipmentSetType::BloodReaper), nullptr);
    EXPECT_NE(resolution->TryGet(EquipmentSetType::BloodReaper), nullptr);
}

TEST_F(EquipmentSetResolverTest, ThreePiecesOrNoConfigurationGiveNoUsableEffect) {
    // Three pieces of each set fill all six slots. Even three Mythic pieces stay at level 0, so
    // the piece count gates the set before rarity matters.
    Wear({{10, RarityType::Mythic},
          {11, RarityType::Mythic},
          {12, RarityType::Mythic},
          {23, RarityType::Common},
          {24, RarityType::Common},
          {25, RarityType::Common}});
    const auto three = EquipmentSetResolver::Resolve(&player, database.get(), setConfig.get());
    ASSERT_EQ(three->Entries().size(), 2u);
    for (const EquipmentSetEffectSnapshot& entry : three->Entries()) EXPECT_EQ(entry.SetLevel(), 0);
    EXPECT_TRUE(three->ActiveEffects().empty());

    // The fresh record drops the six items worn above, and with them both lists, which must exist
    // again before Wear.
    player = PlayerData{};
    player.EquipmentOwnedList.emplace();
    player.EquippedEquipmentSlotList.emplace();
    Wear({{10, RarityType::Mythic},
          {11, RarityType::Mythic},
          {12, RarityType::Mythic},
          {13, RarityType::Mythic},
          {14, RarityType::Mythic}});
    const auto five = EquipmentSetResolver::Resolve(&player, database.get(), setConfig.get());
    EXPECT_EQ(five->Entries()[0].EquippedPieceCount(), 5);
    EXPECT_EQ(five->Entries()[0].SetLevel(), 6);
    // Piece count and rarity alone make the set active; the effect comes from the definition, so
    // without a configuration its type is None.
    const auto unconfigured = EquipmentSetResolver::Resolve(&player, database.get(), nullptr);
    ASSERT_EQ(unconfigured->Entries().size(), 1u);
    EXPECT_TRUE(unconfigured->Entries()[0].IsActive());
    EXPECT_EQ(unconfigured->Entries()[0].EffectType(), EquipmentSetEffectType::None);
    EXPECT_TRUE(unconfigured->ActiveEffects().empty()) << "active, but not usable";
    EXPECT_EQ(EquipmentSetResolver::Resolve(nullptr, database.get(), setConfig.get()),
              EquipmentSetResolution::Empty());
}

}  // namespace
}  // namespace game
