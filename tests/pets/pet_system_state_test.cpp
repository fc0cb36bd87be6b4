/*
 * Tests the saved side of PetSystem: repairing a loaded record, migrating the older pet list,
 * reading equipment slots and renewing the ad quota. The tests write unusual values straight into
 * the record or State(), call PetSystem, and then read the state back, since several of these
 * calls also correct what is stored. Slot 2 belongs to the pet card and counts as closed while
 * that card is not active. The fixture has already initialized one record before each test body
 * runs.
 */
#include "pets/pet_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/time/time_service.h"
#include "data/local_database_manager.h"
#include "engine/platform/persistent_files.h"
#include "pets/pet_system_fixture.h"

namespace game {
namespace {

using testing::PetSystemTest;

// Takes level before shards, while PetProgressData stores Shards, Owned and then Level. The named
// members keep the two ints from being swapped, which the compiler would accept silently.
PetProgressData PetRecord(int32_t id, int32_t level, int32_t shards, bool owned, bool isNew) {
    return PetProgressData{.PetId = id, .Shards = shards, .Owned = owned, .Level = level, .IsNew = isNew};
}

std::vector<Text> OperationIds(int count) {
    std::vector<Text> ids;
    for (int i = 0; i < count; ++i) ids.emplace_back(fmt::format("op-{}", i));
    return ids;
}

// Each row damages a fresh record, runs the initialization and checks the repaired state. One
// counter spans the rows, because repairs must neither raise Changed nor write the save file.
TEST_F(PetSystemTest, InitializeRepairsTheLoadedPetState) {
    struct Row {
        const char* what;
        std::function<void(PlayerData&)> arrange;
        std::function<void(const PetSaveData&)> expect;
    };
    const Row rows[] = {
        {"five equipped ids keep the first three, then drop an unowned one",
         [](PlayerData& record) {
             record.PetData->Pets = {PetRecord(4, 1, 0, true, false), PetRecord(9, 1, 0, true, false)};
             // Only the first three entries are slots. Pet 9 is owned but lies beyond them, and it
             // is not moved up into the place that pet 7 loses.
             record.PetData->EquippedPetIds = std::vector<int32_t>{4, 0, 7, 9, 9};
         },
         [](const PetSaveData& state) {
             EXPECT_EQ(*state.EquippedPetIds, (std::vector<int32_t>{4, 0, 0}));
         }},
        {"duplicates merge into the later record",
         [](PlayerData& record) {
             // The merged record takes the best of both: level 120 is cut to 100 and wins over 0,
             // owned and new each hold if either record has them, and 10 + 2147483640 stops at
             // 2147483647. It stands where the later duplicate stood, so pet 5 comes first.
             record.PetData->Pets = {PetRecord(3, 120, 10, true, false), PetRecord(5, 2, 1, false, false),
                                     PetRecord(3, 0, 2'147'483'640, false, true)};
         },
         [](const PetSaveData& state) {
             ASSERT_EQ(state.Pets->size(), 2u);
             EXPECT_EQ(*(*state.Pets)[0], PetRecord(5, 2, 1, false, false));
             EXPECT_EQ(*(*state.Pets)[1], PetRecord(3, 100, 2'147'483'647, true, true));
         }},
        {"one pet in slots 0 and 2 stays in slot 0",
         [](PlayerData& record) {
             record.PetData->Pets = {PetRecord(2, 1, 0, true, false)};
             record.PetData->EquippedPetIds = std::vector<int32_t>{2, 0, 2};
         },
         [](const PetSaveData& state) {
             EXPECT_EQ(*state.EquippedPetIds, (std::vector<int32_t>{2, 0, 0}));
         }},
        {"300 completed ids keep the newest 256, blanks dropped first",
         [](PlayerData& record) {
             std::vector<Text> ids = OperationIds(300);
             ids.insert(ids.begin() + 10, Text{"  "});
             // The list now has 302 entries, two of them blank. Without those, 300 remain and the
             // oldest 44, op-0 to op-43, go, which makes op-44 the first one kept.
             ids.insert(ids.begin() + 20, std::nullopt);
             record.PetData->CompletedOperations = ids;
         },
         [](const PetSaveData& state) {
             ASSERT_EQ(state.CompletedOperations->size(), 256u);
             EXPECT_EQ(state.CompletedOperations->front(), "op-44");
             EXPECT_EQ(state.CompletedOperations->back(), "op-299");
         }},
        {"the pet card slot is emptied while the card is not active",
         [](PlayerData& record) {
             record.PetData->Pets = {PetRecord(1, 1, 0, true, false), PetRecord(2, 1, 0, true, false)};
             record.PetData->EquippedPetIds = std::vector<int32_t>{1, 0, 2};
         },
         [](const PetSaveData& state) {
             EXPECT_EQ(*state.EquippedPetIds, (std::vector<int32_t>{1, 0, 0}));
             EXPECT_TRUE(state.Pets->back()->Owned) << "the pet stays owned";
         }},
        {"pets owned under the older layout are migrated",
         [](PlayerData& record) {
             record.PetData->Pets = {PetRecord(2, 1, 4, false, false)};
             // Pet 2 has a record already and keeps its 4 shards while becoming owned; pet 5 gets
             // a new record at level 1; the 0 is no pet and is skipped.
             record.PlayerUpgradeStats->PetOwnedList = std::vector<int32_t>{2, 0, 5};
         },
         [](const PetSaveData& state) {
             ASSERT_EQ(state.Pets->size(), 2u);
             EXPECT_EQ(*(*state.Pets)[0], PetRecord(2, 1, 4, true, false));
             EXPECT_EQ(*(*state.Pets)[1], PetRecord(5, 1, 0, true, false));
             EXPECT_TRUE(state.LegacyMigrated);
         }},
        {"missing members are created",
         [](PlayerData& record) {
             record.PetData.reset();
             record.GameResources.reset();
         },
         [](const PetSaveData& state) {
             EXPECT_EQ(*state.EquippedPetIds, (std::vector<int32_t>{0, 0, 0}));
             EXPECT_TRUE(state.Pets && state.OfferClaims && state.CompletedOperations);
             EXPECT_TRUE(DataManager::PlayerData->GameResources.has_value());
         }},
    };
    int changes = 0;
    PetSystem::Changed.Register(ActionSealed<>::Handler::Closure([&changes] { ++changes; }));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DataManager::PlayerData.emplace();
        // The row's text serves as a CreateTimeString that differs from row to row, and from the
        // fixture's own record.
        DataManager::PlayerData->CreateTimeString = row.what;
        row.arrange(*DataManager::PlayerData);
        PetSystem::InitializeIfNeeded();
        row.expect(State());
    }
    EXPECT_EQ(changes, 0) << "a repair tells nobody";
    EXPECT_FALSE(engine::PersistentFiles::Exists(LocalDatabaseManager::kMainFileName))
        << "a repair saves nothing";
}

TEST_F(PetSystemTest, LegacyPetsAreMigratedOnce) {
    DataManager::PlayerData->PlayerUpgradeStats->PetOwnedList = std::vector<int32_t>{5};
    // The fixture has already initialized this record, so the flag is cleared to let the migration
    // run on the list set above.
    State().LegacyMigrated = false;
    PetSystem::Initialize(&*DataManager::PlayerData);
    ASSERT_TRUE(PetSystem::Find(5) && PetSystem::Find(5)->Owned);
    // The older list still names pet 5, so a second migration would make it owned again.
    PetSystem::Find(5)->Owned = false;
    PetSystem::Initialize(&*DataManager::PlayerData);
    EXPECT_FALSE(PetSystem::Find(5)->Owned) << "the older layout is read only once";
}

TEST_F(PetSystemTest, SlotQueriesReadClosedSlotsAsEmpty) {
    Own(1);
    Own(2);
    // Written straight to the state with no repair afterwards, so slot 2 really stores pet 2 and
    // the queries themselves must hide it.
    State().EquippedPetIds = std::vector<int32_t>{1, 0, 2};
    EXPECT_EQ(PetSystem::EquippedId(0), 1);
    EXPECT_EQ(PetSystem::EquippedId(2), 0) << "the pet card is not active";
    EXPECT_EQ(PetSystem::EquippedSlot(2), -1);
    // 0 marks an empty slot, so asking for it must not find slot 1.
    EXPECT_EQ(PetSystem::EquippedSlot(0), -1);
    EXPECT_EQ(PetSystem::EquippedSlot(-3), -1);
    // The same stored pet shows again once the card is active: the queries above hid it without
    // erasing it.
    DataManager::PlayerData->CardPassEndTimes->Set(CardType::PetCard, TimeService::NowSeconds() + 60);
    EXPECT_EQ(PetSystem::EquippedSlot(2), 2);
    EXPECT_FALSE(PetSystem::ClearExpiredVipSlots()) << "an active card keeps its slot";
}

// Six ads a cycle and a six-hour cooldown; now is 2026-03-10 12:00 UTC in a zone without offset.
TEST_F(PetSystemTest, TheAdQuotaRenewsByDayOrCooldown) {
    struct Row {
        const char* what;
        int resetHours;
        int used;
        const char* date;
        Text cooldownStart;
        int remaining;
        const char* storedStart;
    };
    // A finished cycle waits for its cooldown whatever the date: at 12:00 a start of 07:00 has run
    // 5 of 6 hours, while one of 06:00 has just ended and gives 6 ads again. An unfinished cycle
    // goes by date, so 5 used today leave 1.
    const Row rows[] = {
        {"an unfinished cycle of yesterday renews", 6, 5, "2026-03-09", "", 6, ""},
        {"an unfinished cycle of today stays", 6, 5, "2026-03-10", "", 1, ""},
        {"a cooldown of 5 h holds on a new day", 6, 6, "2026-03-09", "2026-03-10 07:00:00", 0,
         "2026-03-10 07:00:00"},
        {"a cooldown of 6 h has ended", 6, 6, "2026-03-10", "2026-03-10 06:00:00", 6, ""},
        {"a cooldown of 0 hours is no valid policy", 0, 0, "2026-03-10", "", 0, ""},
        {"an unreadable start counts as ended", 6, 6, "2026-03-10", "soon", 6, ""},
        {"a start ahead of the clock counts as now", 6, 6, "2026-03-10", "2026-03-10 20:00:00", 0,
         "2026-03-10 12:00:00"},
    };
    SetUtcNow(engine::DateTime(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Catalogue().AdsQuotaConfig->RewardedEnergyDailyLimit = 6;
        Catalogue().AdsQuotaConfig->RewardedEnergyAdsCooldownHours = row.resetHours;
        State().AdsUsed = row.used;
        State().AdsDate = row.date;
        State().AdsCooldownStart = row.cooldownStart;
        EXPECT_EQ(PetSystem::RemainingAds(), row.remaining);
        // Read after RemainingAds because that call also updates the state: it clears an ended
        // start and moves a future one back to now.
        EXPECT_EQ(State().AdsCooldownStart.value_or(""), row.storedStart);
    }
    // Works on what the last row left behind, a cooldown moved to 12:00, so that row has to stay
    // last.
    EXPECT_EQ(PetSystem::AdResetRemaining(), engine::TimeSpan::FromHours(6))
        << "the cooldown that counts as started now ends in six hours";
}

}  // namespace
}  // namespace game
