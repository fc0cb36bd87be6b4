/*
 * Runs DataManager::NormalizeEquipmentSaveData on damaged and on valid equipment records and
 * checks the outcome against fixed rules. The repair takes no arguments: it works on the static
 * DataManager::PlayerData and the catalogue in the ConfigHolder, so both must be set before it
 * runs. Its result tells whether anything was changed, which the tests use to show that a repaired
 * or valid record is left alone. Random lists cover the combinations, while two fixed records
 * cover the way through the codec.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "data/data_manager.h"
#include "data/records/player_data_codec.h"
#include "data/records/record_codec.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

using OwnedItems = std::vector<Nested<EquipmentItemSaveData>>;
using Slots = std::vector<Nested<EquippedEquipmentSlotSaveData>>;

// 1 to 6 are one item for each slot type, in type order; 9999 is unknown.
std::shared_ptr<EquipmentDatabaseSO> RepairCatalogue() {
    auto db = std::make_shared<EquipmentDatabaseSO>();
    // The id is the type plus one, so item 1 fits slot 0 and item 5 fits slot 4; the fixed records
    // below rely on this pairing.
    for (int type = 0; type < 6; ++type)
        db->equipmentConfigs.push_back(std::make_shared<EquipmentConfigSO>(
            EquipmentConfigSO{.Id = type + 1, .EquipmentType = static_cast<EquipmentType>(type)}));
    return db;
}

class EquipmentRepairPropertyTest : public ::testing::Test {
protected:
    // The host is a member and therefore exists before this body creates a game object. Each test
    // gets its own catalogue, so one that adds an entry does not affect the others.
    EquipmentRepairPropertyTest() {
        holder_ = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder_->EquipmentDatabase = RepairCatalogue();
    }

    engine::TestHost host_;
    // Not owned here: the component belongs to the game object created in the constructor.
    ConfigHolder* holder_ = nullptr;
};

// The items a repair must keep: present with a valid rarity, whatever their owner id or catalogue id.
using KeptItem = std::tuple<int32_t, RarityType, bool, int64_t>;

// A multiset, so that losing one of two identical items is noticed. The owner id is left out of
// the key because the repair may assign a new one.
std::multiset<KeptItem> KeptItemsOf(const OwnedItems& items) {
    std::multiset<KeptItem> kept;
    for (const auto& item : items) {
        // The fallback rarity only avoids reading a missing item; the next line skips that item
        // anyway.
        const auto rarity = static_cast<int32_t>(item ? item->RarityType : RarityType::Common);
        if (!item || rarity < 0 || rarity > 5) continue;
        // Negative times are raised to 0, as the repair is expected to do: an item stored with -10
        // compares equal to its repaired form with 0.
        kept.insert(
            {item->ItemId, item->RarityType, item->IsNew, std::max<int64_t>(0, item->AcquiredAtUnixMs)});
    }
    return kept;
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function, and
// the calling test carries on.
void ExpectEquipmentInvariants(const PlayerData& record, const EquipmentDatabaseSO& db) {
    ASSERT_TRUE(record.EquipmentOwnedList.has_value());
    ASSERT_TRUE(record.EquippedEquipmentSlotList.has_value());
    // Ordered by owner id, so the last entry gives the highest id in use. The pointers refer into
    // the record, which must not change meanwhile.
    std::map<int64_t, const EquipmentItemSaveData*> byOwner;
    for (const auto& item : *record.EquipmentOwnedList) {
        ASSERT_TRUE(item.has_value());
        EXPECT_GE(static_cast<int32_t>(item->RarityType), 0);
        EXPECT_LE(static_cast<int32_t>(item->RarityType), 5);
        EXPECT_GE(item->AcquiredAtUnixMs, 0);
        EXPECT_GE(item->OwnerId, 1);
        EXPECT_TRUE(byOwner.emplace(item->OwnerId, &*item).second) << "owner " << item->OwnerId << " twice";
    }
    const auto& slots = *record.EquippedEquipmentSlotList;
    // Exactly one slot for each type, placed at the index equal to its type value.
    ASSERT_EQ(slots.size(), 6u);
    std::set<int64_t> worn;
    for (int type = 0; type < 6; ++type) {
        const auto& slot = slots[static_cast<size_t>(type)];
        ASSERT_TRUE(slot.has_value());
        EXPECT_EQ(slot->EquipmentType, static_cast<EquipmentType>(type));
        EXPECT_GE(slot->Level, 1);
        // Owner id 0 marks an empty slot, so the checks on the worn item do not apply.
        if (slot->OwnerId == 0) continue;
        EXPECT_TRUE(worn.insert(slot->OwnerId).second) << "worn twice";
        const auto item = byOwner.find(slot->OwnerId);
        ASSERT_NE(item, byOwner.end());
        const EquipmentConfigSO* config = db.GetEquipment(item->second->ItemId);
        ASSERT_NE(config, nullptr) << "an item the catalogue does not know is never worn";
        // The slot type has to match the item's type in the catalogue, not merely name an existing
        // item.
        EXPECT_EQ(config->EquipmentType, slot->EquipmentType);
    }
    EXPECT_GE(record.NextEquipmentOwnerId, 1);
    EXPECT_EQ(byOwner.count(record.NextEquipmentOwnerId), 0u);
    if (!byOwner.empty()) {
        // With owner ids 3 and 7 present the next one must be at least 8, otherwise numbering
        // upwards could reach an id already in use.
        EXPECT_GT(record.NextEquipmentOwnerId, byOwner.rbegin()->first);
    }
}

TEST_F(EquipmentRepairPropertyTest, RandomCorruptListsEndRepairedWithoutLosingAValidItem) {
    // A fixed seed repeats the same trials on each run with the same standard library, so the
    // traced trial number is enough to find a failure again.
    std::mt19937 random(20270102);
    // Draws evenly by position, so a value listed twice comes up twice as often: owner id 2 below
    // has two chances in eight, which makes duplicates frequent.
    auto pick = [&random](std::initializer_list<int64_t> values) {
        std::uniform_int_distribution<size_t> index(0, values.size() - 1);
        return *(values.begin() + static_cast<std::ptrdiff_t>(index(random)));
    };
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        OwnedItems owned;
        const int64_t itemCount = pick({0, 1, 3, 6, 12});
        for (int64_t i = 0; i < itemCount; ++i) {
            // About one item in six is missing altogether.
            if (pick({0, 1, 2, 3, 4, 5}) == 0) {
                owned.emplace_back(std::nullopt);
                continue;
            }
            owned.push_back(
                EquipmentItemSaveData{.OwnerId = pick({0, -5, 1, 2, 2, 3, 7, 40}),
                                      .ItemId = static_cast<int32_t>(pick({1, 2, 3, 4, 5, 6, 9999, 0})),
                                      .RarityType = static_cast<RarityType>(pick({0, 2, 5, 9, -1})),
                                      .IsNew = pick({0, 1}) == 1,
                                      .AcquiredAtUnixMs = pick({0, 5, -10})});
        }
        Slots slots;
        // Covers no slots, too few, the right number and one too many. Type 2 is not among the
        // types drawn below, so the repair has to supply that slot in each trial.
        const int64_t slotCount = pick({0, 3, 6, 7});
        for (int64_t i = 0; i < slotCount; ++i) {
            if (pick({0, 1, 2, 3, 4}) == 0) {
                slots.emplace_back(std::nullopt);
                continue;
            }
            slots.push_back(EquippedEquipmentSlotSaveData{
                .EquipmentType = static_cast<EquipmentType>(pick({0, 1, 3, 4, 5, 9})),
                .OwnerId = pick({0, 1, 2, 3, 7, 40, -5}),
                .Level = static_cast<int32_t>(pick({-3, 0, 1, 4}))});
        }
        DataManager::PlayerData.emplace();
        PlayerData& record = *DataManager::PlayerData;
        // Copies the list; the local one stays as it was for the comparison after the repair.
        record.EquipmentOwnedList = owned;
        record.EquippedEquipmentSlotList = slots;
        record.NextEquipmentOwnerId = pick({0, 1, 5, 100});
        // Counts every present item, including those with an invalid rarity, to know which owner
        // ids were unique beforehand.
        std::map<int64_t, int> ownerUses;
        for (const auto& item : owned) {
            if (item) ++ownerUses[item->OwnerId];
        }

        DataManager::NormalizeEquipmentSaveData();

        ExpectEquipmentInvariants(record, *holder_->EquipmentDatabase);
        // Both sides go through the same filter, so invalid items may vanish but no valid one may
        // be lost, doubled or altered.
        EXPECT_EQ(KeptItemsOf(*record.EquipmentOwnedList), KeptItemsOf(owned)) << "no valid item is lost";
        for (const auto& item : owned) {
            const auto rarity = static_cast<int32_t>(item ? item->RarityType : RarityType::Common);
            // Only a valid item with a positive, unshared owner id has a claim to keep it. With 2
            // used twice, either item may be renumbered, so neither is checked.
            if (!item || rarity < 0 || rarity > 5 || item->OwnerId < 1 || ownerUses[item->OwnerId] != 1)
                continue;
            const auto& repaired = *record.EquipmentOwnedList;
            EXPECT_TRUE(std::any_of(repaired.begin(), repaired.end(), [&](const auto& r) {
                return r->OwnerId == item->OwnerId && r->ItemId == item->ItemId;
            })) << "a unique owner id stays with its item";
        }
        EXPECT_FALSE(DataManager::NormalizeEquipmentSaveData()) << "a second repair changes nothing";
    }
}

TEST_F(EquipmentRepairPropertyTest, AnItemTheCatalogueDoesNotKnowSurvivesLoadSaveAndReload) {
    PlayerData stored;
    stored.EquipmentOwnedList = OwnedItems{EquipmentItemSaveData{1, 9999, RarityType::Epic, false, 12},
                                           EquipmentItemSaveData{2, 1, RarityType::Rare, true, 13}};
    stored.EquippedEquipmentSlotList.emplace();
    // Slot 0 wears owner 2, whose item 1 fits that type. The unknown item is owned but not worn,
    // so the record already meets the rules.
    for (int type = 0; type < 6; ++type)
        stored.EquippedEquipmentSlotList->push_back(
            EquippedEquipmentSlotSaveData{static_cast<EquipmentType>(type), type == 0 ? 2 : 0, 1});
    stored.NextEquipmentOwnerId = 3;
    const std::vector<uint8_t> file = EncodePlayerData(stored);

    auto loaded = DecodePlayerData(file);
    ASSERT_TRUE(loaded.Ok());
    DataManager::PlayerData = std::move(loaded.record);
    EXPECT_FALSE(DataManager::NormalizeEquipmentSaveData())
        << "nothing to repair in a catalogue that lost 9999";
    const std::vector<uint8_t> saved = EncodePlayerData(*DataManager::PlayerData);
    // Equal bytes show that the unknown item passes through decoding, the repair check and
    // encoding without losing a field.
    EXPECT_EQ(saved, file);

    holder_->EquipmentDatabase->equipmentConfigs.push_back(std::make_shared<EquipmentConfigSO>(
        EquipmentConfigSO{.Id = 9999, .EquipmentType = EquipmentType::Ring}));
    // Runs after the new entry is added and before the repair consults the catalogue again.
    holder_->EquipmentDatabase->Initialize();
    auto reloaded = DecodePlayerData(saved);
    ASSERT_TRUE(reloaded.Ok());
    DataManager::PlayerData = std::move(reloaded.record);
    EXPECT_FALSE(DataManager::NormalizeEquipmentSaveData());
    EXPECT_EQ((*DataManager::PlayerData->EquipmentOwnedList)[0]->ItemId, 9999)
        << "a catalogue that knows it shows it again";
}

TEST_F(EquipmentRepairPropertyTest, ASlotStoredWithTwoMembersReadsLevelZeroAndIsRepairedToOne) {
    // EquipmentType Ring, owner 7; no Level.
    const std::vector<uint8_t> bytes = {0x02, 0x04, 0x08, 0x04, 0x00, 0x00, 0x00, 0x07, 0, 0, 0, 0, 0, 0, 0};
    const auto slot = Decode<EquippedEquipmentSlotSaveData>(bytes);
    ASSERT_TRUE(slot.Ok());
    // The member missing from the data takes the value 0 and does not make decoding fail.
    EXPECT_TRUE(*slot.record == (EquippedEquipmentSlotSaveData{EquipmentType::Ring, 7, 0}));

    DataManager::PlayerData.emplace();
    // Item 5 is the catalogue's ring, so the slot's owner 7 exists and fits, leaving the level as
    // the slot's only defect.
    DataManager::PlayerData->EquipmentOwnedList =
        OwnedItems{EquipmentItemSaveData{7, 5, RarityType::Rare, false, 0}};
    DataManager::PlayerData->EquippedEquipmentSlotList = Slots{*slot.record};
    EXPECT_TRUE(DataManager::NormalizeEquipmentSaveData());
    // The single stored slot was at index 0; the repaired list has all six in type order, which
    // puts the ring at index 4.
    const auto& ring = (*DataManager::PlayerData->EquippedEquipmentSlotList)[4];
    EXPECT_EQ(ring->Level, 1);
    // Raising the level must not take off the item that is worn.
    EXPECT_EQ(ring->OwnerId, 7);
}

}  // namespace
}  // namespace game
