/*
 * Fills player records with damaged data, runs the repair functions of DataManager on them and
 * checks the result. Most tests work on the static DataManager::PlayerData, which each fixture or
 * test fills before the call; one hands ValidatePlayerData a separate record and checks that the
 * static one keeps its encoded bytes. The item and hero databases reach the repair through a
 * ConfigHolder placed in the test host's scene, so each setup creates it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "config/hero_database.h"
#include "data/data_manager.h"
#include "data/records/record_codec.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

using Item = EquipmentItemSaveData;
using Slot = EquippedEquipmentSlotSaveData;
using T = EquipmentType;

// Items 10 (a ring), 20 (boots) and 30 (an amulet) exist in the database.
std::shared_ptr<EquipmentDatabaseSO> Database() {
    auto db = std::make_shared<EquipmentDatabaseSO>();
    // Only the first pair spells out its type: the list's element type is deduced from it, and the
    // braces after it convert to that type. Ids 98 and 99 stay out, as the cases use them for
    // unknown items.
    for (auto [id, type] : {std::pair{10, T::Ring}, {20, T::Boots}, {30, T::Amulet}})
        db->equipmentConfigs.push_back(
            std::make_shared<EquipmentConfigSO>(EquipmentConfigSO{.Id = id, .EquipmentType = type}));
    return db;
}

Item Owned(int64_t owner, int32_t itemId) {
    return Item{owner, itemId, RarityType::Rare, true, 0};
}

// One row of the table: a damaged record, and what a single pass must make of it. Owner id 0 in a
// slot means that the slot is empty.
struct EquipmentCase {
    const char* name;
    // When false, the holder gets no EquipmentDatabase and items can't be checked against it: an
    // item with the unknown id 99 then keeps its slot, while with a database that slot is emptied.
    bool withDatabase;
    std::vector<Item> owned;
    std::vector<Slot> slots;
    int64_t nextOwnerId;
    // In list order. The first holder of an id keeps it and a later one gets the highest id in use
    // plus one: 7, 7 becomes 7, 8. An owner id of 0 is replaced too: 1, 0 becomes 1, 2.
    std::vector<int64_t> expectedOwners;
    // Owner id per slot type, HeadArmor … Amulet; every slot ends at level 1 unless listed.
    std::vector<int64_t> expectedSlotOwners;
    // Slots of the same type merge into one that keeps the higher level and the owner that is set:
    // Ring slots (owner 0, level 3) and (owner 4, level 5) give owner 4 at level 5.
    std::vector<std::pair<T, int32_t>> expectedLevels;
    // One above the highest owner id after the repair, even when the stored value was lower:
    // owners 7 and 8 with a stored 3 give 9. Without items the stored 1 stays.
    int64_t expectedNext;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure;
// without it the struct would show as raw bytes.
void PrintTo(const EquipmentCase& c, std::ostream* os) {
    *os << c.name;
}

class EquipmentRepairTest : public ::testing::TestWithParam<EquipmentCase> {
protected:
    engine::TestHost host_;
};

// Runs one row through two passes. The first has to report a change in every row, since no row
// starts with a full set of six slots; even the row without items or slots gains six.
TEST_P(EquipmentRepairTest, NormalisesOwnedItemsSlotsAndNextOwnerId) {
    const EquipmentCase& c = GetParam();
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    if (c.withDatabase) holder->EquipmentDatabase = Database();
    DataManager::PlayerData.emplace();
    auto& record = *DataManager::PlayerData;
    record.EquipmentOwnedList.emplace(c.owned.begin(), c.owned.end());
    record.EquippedEquipmentSlotList.emplace(c.slots.begin(), c.slots.end());
    record.NextEquipmentOwnerId = c.nextOwnerId;

    EXPECT_TRUE(DataManager::NormalizeEquipmentSaveData());

    std::vector<int64_t> owners;
    for (const auto& item : *record.EquipmentOwnedList) owners.push_back(item->OwnerId);
    EXPECT_EQ(owners, c.expectedOwners);
    ASSERT_EQ(record.EquippedEquipmentSlotList->size(), 6u);
    // After the repair a slot's position equals the numeric value of its type, so Boots is at 3,
    // Ring at 4 and Amulet at 5, whatever order the record listed them in. This order also decides
    // who keeps an item worn twice: Ring wins over Amulet although the case lists Amulet first.
    for (size_t type = 0; type < 6; ++type) {
        const auto& slot = *(*record.EquippedEquipmentSlotList)[type];
        EXPECT_EQ(slot.EquipmentType, static_cast<T>(type));
        EXPECT_EQ(slot.OwnerId, c.expectedSlotOwners[type]) << "slot " << type;
        // Level 1 is the floor as well as the default: the Boots slot stored with level 0 is
        // expected at 1 without an entry in expectedLevels.
        int32_t level = 1;
        for (auto [t, l] : c.expectedLevels)
            if (t == slot.EquipmentType) level = l;
        EXPECT_EQ(slot.Level, level) << "slot " << type;
    }
    EXPECT_EQ(record.NextEquipmentOwnerId, c.expectedNext);
    EXPECT_FALSE(DataManager::NormalizeEquipmentSaveData()) << "a second pass changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EquipmentRepairTest,
    ::testing::Values(EquipmentCase{"RepeatedOwnerIdGetsOneAboveEveryIdInUse",
                                    true,
                                    {Owned(7, 10), Owned(7, 20)},
                                    {},
                                    3,
                                    {7, 8},
                                    {0, 0, 0, 0, 0, 0},
                                    {},
                                    9},
                      EquipmentCase{"UnknownItemKeptAndItsSlotEmptied",
                                    true,
                                    {Owned(1, 99), Owned(2, 10)},
                                    {Slot{T::Ring, 1, 1}},
                                    1,
                                    {1, 2},
                                    {0, 0, 0, 0, 0, 0},
                                    {},
                                    3},
                      EquipmentCase{"TwoRingSlotsMergeIntoOne",
                                    true,
                                    {Owned(4, 10)},
                                    {Slot{T::Ring, 0, 3}, Slot{T::Ring, 4, 5}},
                                    1,
                                    {4},
                                    {0, 0, 0, 0, 4, 0},
                                    {{T::Ring, 5}},
                                    5},
                      EquipmentCase{"RingInTheBootsSlot",
                                    true,
                                    {Owned(4, 10)},
                                    {Slot{T::Boots, 4, 1}},
                                    1,
                                    {4},
                                    {0, 0, 0, 0, 0, 0},
                                    {},
                                    5},
                      EquipmentCase{"SameOwnerInRingAndAmulet",
                                    false,
                                    {Owned(4, 10)},
                                    {Slot{T::Amulet, 4, 2}, Slot{T::Ring, 4, 1}},
                                    1,
                                    {4},
                                    {0, 0, 0, 0, 4, 0},
                                    {{T::Amulet, 2}},
                                    5},
                      EquipmentCase{
                          "NoSlotsGivesSixEmptyOnes", true, {}, {}, 1, {}, {0, 0, 0, 0, 0, 0}, {}, 1},
                      EquipmentCase{"WithoutDatabaseUnknownItemsStay",
                                    false,
                                    {Owned(1, 99), Owned(0, 98)},
                                    {Slot{T::Boots, 1, 0}},
                                    1,
                                    {1, 2},
                                    {0, 0, 0, 1, 0, 0},
                                    {},
                                    3}),
    [](const auto& row) { return std::string(row.param.name); });

// Supplies three heroes: 2 has an empty HeroPrefab and counts as not playable, while 3 and 5 are
// playable. The host is a member, so it is built before the constructor body creates the scene
// object.
class PlayerRepairTest : public ::testing::Test {
protected:
    PlayerRepairTest() {
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->HeroDatabase = std::make_shared<HeroDatabaseSO>();
        std::vector<std::shared_ptr<HeroData>> heroes;
        std::vector<std::shared_ptr<HeroAssetConfig>> assets;
        for (auto [id, playable] : {std::pair{2, false}, {3, true}, {5, true}}) {
            heroes.push_back(std::make_shared<HeroData>(HeroData{.HeroID = id}));
            assets.push_back(std::make_shared<HeroAssetConfig>(
                HeroAssetConfig{.HeroID = id, .HeroPrefab = playable ? "Hero" : ""}));
        }
        holder->HeroDatabase->SetHeroes(std::move(heroes));
        holder->HeroDatabase->SetHeroAssets(std::move(assets));
        DataManager::PlayerData.emplace();
    }

    // Unwraps the entries for comparison with a plain list. Each one is dereferenced, so call it
    // after the repair, when the empty entries are gone.
    std::vector<HeroMasteryData> Mastery() {
        std::vector<HeroMasteryData> out;
        for (const auto& entry : *DataManager::PlayerData->HeroMasteryDataList) out.push_back(*entry);
        return out;
    }

    engine::TestHost host_;
};

TEST_F(PlayerRepairTest, MasteryEntriesMergeAndUnknownHeroesDrop) {
    // The two entries of hero 3 merge at the higher level, 4. The empty entry and heroes 9 and 0,
    // which the database lacks, are dropped. Hero 2 stays although it isn't playable, with its
    // level raised from -1 to 1. The order of first appearance is kept, so 3 comes before 2.
    DataManager::PlayerData->HeroMasteryDataList = std::vector<Nested<HeroMasteryData>>{
        HeroMasteryData{3, 0}, std::nullopt,          HeroMasteryData{9, 2},
        HeroMasteryData{3, 4}, HeroMasteryData{0, 1}, HeroMasteryData{2, -1}};
    DataManager::NormalizeHeroMasteryData();
    EXPECT_EQ(Mastery(), (std::vector<HeroMasteryData>{{3, 4}, {2, 1}}));
}

TEST_F(PlayerRepairTest, EmptyMasteryGivesTheDefaultPlayableHeroWhenTheSelectedOneIsNotPlayable) {
    // With no list at all, the repair adds hero 3 at level 1 and moves the selection there from
    // hero 2, which has no prefab.
    DataManager::PlayerData->HeroMasteryDataList.reset();
    DataManager::PlayerData->SelectedHeroId = 2;
    DataManager::NormalizeHeroMasteryData();
    EXPECT_EQ(Mastery(), (std::vector<HeroMasteryData>{{3, 1}}));
    EXPECT_EQ(DataManager::PlayerData->SelectedHeroId, 3);
}

// A record with a duplicated mastery entry, two items sharing an owner id and no fortune record.
PlayerData RecordNeedingRepairs() {
    PlayerData record;
    record.HeroMasteryDataList =
        std::vector<Nested<HeroMasteryData>>{HeroMasteryData{3, 2}, HeroMasteryData{3, 5}};
    record.EquipmentOwnedList = std::vector<Nested<Item>>{Owned(4, 10), Owned(4, 20)};
    record.FortuneData.reset();
    return record;
}

TEST_F(PlayerRepairTest, ValidatingAGivenRecordRepairsItAndLeavesTheLiveRecord) {
    // The live record has the same damage as the copy, so a repair that reached it by mistake
    // would change its bytes.
    DataManager::PlayerData = RecordNeedingRepairs();
    const std::vector<uint8_t> liveBefore = Encode(*DataManager::PlayerData);

    PlayerData copy = RecordNeedingRepairs();
    DataManager::ValidatePlayerData(copy);

    EXPECT_EQ((*copy.HeroMasteryDataList)[0]->LevelMastery, 5);
    EXPECT_EQ(copy.HeroMasteryDataList->size(), 1u);
    EXPECT_EQ((*copy.EquipmentOwnedList)[0]->OwnerId, 4);
    // The second item's 4 is taken, so it gets 5, and the next free id becomes 6.
    EXPECT_EQ((*copy.EquipmentOwnedList)[1]->OwnerId, 5);
    EXPECT_EQ(copy.NextEquipmentOwnerId, 6);
    EXPECT_TRUE(copy.FortuneData.has_value());
    EXPECT_EQ(Encode(*DataManager::PlayerData), liveBefore) << "the live record was changed";
}

struct LoginCase {
    const char* name;
    const char* stored;
    int expectedDays;
    const char* expectedStored;
};

// EarlierDay is two calendar days back yet adds one: days are counted when played, not by the gap.
// ClockSetBack holds a later date, which adds nothing but is still replaced by the present time,
// so that counting can go on from there.
TEST_F(PlayerRepairTest, LastLoginCountsOneDayPerNewUtcDay) {
    // The clock stands at 2026-01-01 00:00:00 UTC.
    const LoginCase cases[] = {
        {"SameDay", "2026-01-01 00:00:00", 0, "2026-01-01 00:00:00"},
        {"EarlierDay", "2025-12-30 23:59:59", 1, "2026-01-01 00:00:00"},
        {"Unreadable", "yesterday", 1, "2026-01-01 00:00:00"},
        {"ClockSetBack", "2026-03-01 10:00:00", 0, "2026-01-01 00:00:00"},
    };
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::PlayerData->LastLoginTimeString = c.stored;
        DataManager::PlayerData->DayPlayCount = 0;
        DataManager::ValidateLastLogin();
        // The second call finds the time that the first one stored and must add nothing; a
        // repeated count would show as 2 in the rows that expect 1.
        DataManager::ValidateLastLogin();
        EXPECT_EQ(DataManager::PlayerData->DayPlayCount, c.expectedDays);
        EXPECT_EQ(DataManager::PlayerData->LastLoginTimeString, c.expectedStored);
    }
}

}  // namespace
}  // namespace game
