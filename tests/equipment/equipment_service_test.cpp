/*
 * Runs the equipment service's grant, equip, unequip and merge operations on hand-built player
 * records. The helpers at the top supply a small catalogue, items and a record full of awkward
 * cases; the fixture adds a service whose lock and clock the tests control. Refusals go through
 * one table, each row on a fresh record and service, and are checked by comparing the record's
 * bytes before and after. Several success tests chain operations on one record, so an expected
 * owner id depends on the calls before it and on the counter, which Loadout leaves at 13.
 */
#include "equipment/equipment_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "data/records/record_codec.h"
#include "support/equipment_loadout.h"

namespace game {
namespace {

using Failure = EquipmentOperationFailure;
using Result = EquipmentMutationResult;
constexpr int64_t kLargestId = std::numeric_limits<int64_t>::max();
// The clock's fixed answer, which lets a new item's acquisition time be compared exactly.
constexpr int64_t kNow = 1'700'000'000'000;

// 1001 body armour, 1002 a ring, 1003 head armour.
std::shared_ptr<EquipmentDatabaseSO> ServiceCatalogue() {
    auto db = std::make_shared<EquipmentDatabaseSO>();
    for (auto [id, type] : {std::pair{1001, EquipmentType::BodyArmor},
                            {1002, EquipmentType::Ring},
                            {1003, EquipmentType::HeadArmor}})
        db->equipmentConfigs.push_back(
            std::make_shared<EquipmentConfigSO>(EquipmentConfigSO{.Id = id, .EquipmentType = type}));
    return db;
}

// Marked as seen and acquired at 5, so it can't be mistaken for an item the service has just made,
// which is new and stamped kNow.
EquipmentItemSaveData Owned(int64_t ownerId, int itemId, RarityType rarity) {
    return {
        .OwnerId = ownerId, .ItemId = itemId, .RarityType = rarity, .IsNew = false, .AcquiredAtUnixMs = 5};
}

PlayerData EmptyLoadout() {
    PlayerData player;
    testing::ClearEquipmentLoadout(player);
    player.NextEquipmentOwnerId = 1;
    return player;
}

// Owner 1 is worn on the head; 2 to 4 are spare copies of it, 5 the same item at Epic; two items share
// owner 6; 7 to 9 are Mythic rings; 10 is unknown to the catalogue; 11 has rarity 9; 12 is body armour.
PlayerData Loadout() {
    PlayerData player = EmptyLoadout();
    auto& owned = *player.EquipmentOwnedList;
    for (int64_t id : {1, 2, 3, 4}) owned.push_back(Owned(id, 1003, RarityType::Rare));
    owned.push_back(Owned(5, 1003, RarityType::Epic));
    // Two items under one id can't be told apart, so equipping 6 or merging it has to be refused.
    owned.push_back(Owned(6, 1001, RarityType::Common));
    owned.push_back(Owned(6, 1001, RarityType::Common));
    for (int64_t id : {7, 8, 9}) owned.push_back(Owned(id, 1002, RarityType::Mythic));
    owned.push_back(Owned(10, 9999, RarityType::Rare));
    owned.push_back(Owned(11, 1001, static_cast<RarityType>(9)));
    owned.push_back(Owned(12, 1001, RarityType::Common));
    // Index 2 lies between owners 2 and 3, so a merge of 2, 3 and 4 has to step over the gap.
    owned.insert(owned.begin() + 2, std::nullopt);  // absent elements are skipped
    (*player.EquippedEquipmentSlotList)[0]->OwnerId = 1;
    (*player.EquippedEquipmentSlotList)[0]->Level = 4;
    player.NextEquipmentOwnerId = 13;
    return player;
}

// Every equipment member of the record, as bytes.
std::vector<uint8_t> EquipmentFingerprint(const PlayerData& player) {
    ByteWriter out;
    ValueCodec<decltype(player.EquipmentOwnedList)>::Write(out, player.EquipmentOwnedList);
    ValueCodec<decltype(player.EquippedEquipmentSlotList)>::Write(out, player.EquippedEquipmentSlotList);
    // The counter is written too, so a refused operation that used up an owner id would show.
    out.WriteFixed(player.NextEquipmentOwnerId);
    return out.Take();
}

// Public: the refusal rows prepare the fixture through a reference to it.
class EquipmentServiceTest : public ::testing::Test {
public:
    // Bus handlers registered by a test refer to its locals, so they're removed before the next
    // test can raise them.
    ~EquipmentServiceTest() override { EventManager::ClearAll(); }

    // The lock is asked through a closure over this fixture, so flipping locked affects a service
    // that already exists, and a service must not be used after the fixture is gone. A null
    // catalogue can be passed, for the row that needs a service without one.
    std::unique_ptr<EquipmentService> Service(std::shared_ptr<EquipmentDatabaseSO> db) {
        return std::make_unique<EquipmentService>(
            std::move(db), nullptr, nullptr, nullptr, [this] { return locked; }, [] { return kNow; });
    }

    bool locked = false;
    std::unique_ptr<EquipmentService> service = Service(ServiceCatalogue());
};

struct RefusalCase {
    const char* what;
    // Runs before the fingerprint is taken, so what it changes counts as the starting state.
    std::function<void(PlayerData&, EquipmentServiceTest&)> prepare;
    std::function<bool(EquipmentService&, PlayerData*, Result&)> run;
    Failure failure;
    // The default is also what a refusal carries when it names no slot: merging three rings, 7 to
    // 9, still reports HeadArmor.
    EquipmentType type = EquipmentType::HeadArmor;
};

std::function<bool(EquipmentService&, PlayerData*, Result&)> Merge(std::vector<int64_t> ids) {
    return [ids](EquipmentService& s, PlayerData* p, Result& r) { return s.TryMerge(p, ids, r); };
}
std::function<bool(EquipmentService&, PlayerData*, Result&)> Equip(int64_t ownerId) {
    return [ownerId](EquipmentService& s, PlayerData* p, Result& r) { return s.TryEquip(p, ownerId, r); };
}
std::function<bool(EquipmentService&, PlayerData*, Result&)> Grant(int itemId, RarityType rarity) {
    return [itemId, rarity](EquipmentService& s, PlayerData* p, Result& r) {
        return s.TryGrant(p, itemId, rarity, r);
    };
}
void NoPreparation(PlayerData&, EquipmentServiceTest&) {}

TEST_F(EquipmentServiceTest, EachRefusalNamesItsCodeAndChangesNothing) {
    // The rows also pin the order of the checks. Merge goes through the ids from left to right:
    // [1, 0, 2] reports the worn item 1 before it reaches 0, while [0, 1, 2] stops at 0. The first
    // item's own rarity and catalogue entry are checked before it is compared with the others, so
    // [11, 2, 3] fails on rarity 9 and [10, 2, 3] on the unknown item rather than as mismatched.
    const RefusalCase cases[] = {
        {"no record", NoPreparation,
         [](EquipmentService& s, PlayerData*, Result& r) {
             return s.TryGrant(nullptr, 1003, RarityType::Rare, r);
         },
         Failure::PlayerDataUnavailable},
        {"locked equip", [](PlayerData&, EquipmentServiceTest& t) { t.locked = true; }, Equip(2),
         Failure::EquipmentLockedDuringRun},
        {"locked unequip carries the slot", [](PlayerData&, EquipmentServiceTest& t) { t.locked = true; },
         [](EquipmentService& s, PlayerData* p, Result& r) {
             // The slot is an argument here, so even a locked refusal can name it; TryEquip gets
             // only an owner id and, when locked, reports the default.
             return s.TryUnequip(p, EquipmentType::Ring, r);
         },
         Failure::EquipmentLockedDuringRun, EquipmentType::Ring},
        {"locked merge", [](PlayerData&, EquipmentServiceTest& t) { t.locked = true; }, Merge({2, 3, 4}),
         Failure::EquipmentLockedDuringRun},
        {"absent slot list",
         [](PlayerData& p, EquipmentServiceTest&) { p.EquippedEquipmentSlotList.reset(); },
         Grant(1003, RarityType::Rare), Failure::InvalidInventory},
        {"no catalogue", [](PlayerData&, EquipmentServiceTest& t) { t.service = t.Service(nullptr); },
         Equip(2), Failure::EquipmentDatabaseUnavailable},
        {"rarity 6", NoPreparation, Grant(1003, static_cast<RarityType>(6)), Failure::InvalidRarity},
        {"unknown item", NoPreparation, Grant(4242, RarityType::Rare), Failure::InvalidEquipmentId},
        {"counter on the largest id in use",
         [](PlayerData& p, EquipmentServiceTest&) {
             p.EquipmentOwnedList->push_back(Owned(kLargestId, 1003, RarityType::Rare));
             p.NextEquipmentOwnerId = kLargestId;
         },
         Grant(1003, RarityType::Rare), Failure::OwnerIdExhausted},
        {"equip an unknown owner", NoPreparation, Equip(99), Failure::ItemNotFound},
        {"equip one of two items with one owner id", NoPreparation, Equip(6), Failure::ItemNotFound},
        {"equip rarity 9", NoPreparation, Equip(11), Failure::InvalidRarity},
        {"equip an item the catalogue lost", NoPreparation, Equip(10), Failure::InvalidEquipmentId},
        {"equip without its slot",
         [](PlayerData& p, EquipmentServiceTest&) {
             // Element 1 is the body armour slot. Item 12 itself is valid, so the refusal can name
             // the slot it looked for.
             p.EquippedEquipmentSlotList->erase(p.EquippedEquipmentSlotList->begin() + 1);
         },
         Equip(12), Failure::SlotNotFound, EquipmentType::BodyArmor},
        {"worn in another slot",
         [](PlayerData& p, EquipmentServiceTest&) { (*p.EquippedEquipmentSlotList)[4]->OwnerId = 2; },
         Equip(2), Failure::ItemAlreadyEquippedInAnotherSlot},
        {"already worn", NoPreparation, Equip(1), Failure::AlreadyEquipped},
        {"unequip an empty slot", NoPreparation,
         [](EquipmentService& s, PlayerData* p, Result& r) {
             return s.TryUnequip(p, EquipmentType::Ring, r);
         },
         Failure::SlotEmpty, EquipmentType::Ring},
        {"merge two", NoPreparation, Merge({2, 3}), Failure::InvalidMergeSelection},
        {"merge [worn, 0, x]", NoPreparation, Merge({1, 0, 2}), Failure::EquippedItemCannotMerge},
        {"merge [0, worn, x]", NoPreparation, Merge({0, 1, 2}), Failure::InvalidMergeSelection},
        {"merge a repeated id", NoPreparation, Merge({2, 3, 2}), Failure::InvalidMergeSelection},
        {"merge an owner id two items carry", NoPreparation, Merge({6, 2, 3}),
         Failure::InvalidMergeSelection},
        {"merge rarity 9 first", NoPreparation, Merge({11, 2, 3}), Failure::InvalidRarity},
        {"merge three Mythic", NoPreparation, Merge({7, 8, 9}), Failure::CannotMergeMythic},
        {"merge an unknown item first", NoPreparation, Merge({10, 2, 3}), Failure::InvalidEquipmentId},
        {"merge mixed rarities", NoPreparation, Merge({2, 3, 5}), Failure::MismatchedMergeMaterials},
        {"merge with no owner id left",
         [](PlayerData& p, EquipmentServiceTest&) {
             // Running out of ids has to be noticed before the materials are removed, or the three
             // items would be lost without a product.
             p.EquipmentOwnedList->push_back(Owned(kLargestId, 1003, RarityType::Rare));
             p.NextEquipmentOwnerId = kLargestId;
         },
         Merge({2, 3, 4}), Failure::OwnerIdExhausted},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        locked = false;
        // The row without a catalogue replaces the service, so each row makes a new one. That also
        // drops the handler that refers to the previous row's mutations counter.
        service = Service(ServiceCatalogue());
        PlayerData player = Loadout();
        c.prepare(player, *this);
        int mutations = 0;
        // Registered after prepare, which may have put another service in place.
        service->Mutated.Register(
            ActionSealed<const Result&>::Handler::Closure([&mutations](const Result&) { ++mutations; }));
        const std::vector<uint8_t> before = EquipmentFingerprint(player);
        // Filled with 9s and marked as a success, so a refusal has to overwrite the result rather
        // than just return false.
        Result result = Result::Success(std::nullopt, EquipmentType::Amulet, 9, 9, 9, 9, 9);
        EXPECT_FALSE(c.run(*service, &player, result));
        EXPECT_EQ(result.Failure(), c.failure);
        EXPECT_FALSE(result.Succeeded());
        EXPECT_EQ(result.EquipmentType(), c.type);
        EXPECT_FALSE(result.Item().has_value());
        EXPECT_EQ(result.OwnerId() + result.PreviousOwnerId() + result.CurrentLevel() + result.RubySpent(),
                  0);
        EXPECT_EQ(EquipmentFingerprint(player), before) << "a refusal changes nothing";
        EXPECT_EQ(mutations, 0);
    }
}

TEST_F(EquipmentServiceTest, CanGrantChecksTheQuantityFirstAndTheOwnerIdsLast) {
    PlayerData player = Loadout();
    Failure failure = Failure::None;
    // Null record, unknown item and quantity 0 are all wrong at once; the quantity is what gets
    // reported.
    EXPECT_FALSE(service->CanGrant(nullptr, 4242, RarityType::Rare, 0, failure));
    EXPECT_EQ(failure, Failure::InvalidGrantQuantity);
    // Two ids remain, the largest and the one below it, so a grant of 2 fits and a grant of 3 does
    // not.
    player.NextEquipmentOwnerId = kLargestId - 1;
    EXPECT_TRUE(service->CanGrant(&player, 1003, RarityType::Rare, 2, failure))
        << "the largest id counts once";
    EXPECT_FALSE(service->CanGrant(&player, 1003, RarityType::Rare, 3, failure));
    EXPECT_EQ(failure, Failure::OwnerIdExhausted);
}

TEST_F(EquipmentServiceTest, OwnerIdsGoUpwardsFromTheCounterSkippingIdsInUse) {
    struct Case {
        const char* what;
        std::vector<int64_t> inUse;
        int64_t counter;
        int64_t expectedId;
    };
    // Counter 0 is raised to 1. With 1 to 3 in use, counter 2 passes over 2 and 3 to reach 4. With
    // only 9 in use, counter 7 gives 7 itself, not the id after the highest.
    const Case cases[] = {{"counter 0", {}, 0, 1},
                          {"ids 1 to 3 with counter 2", {1, 2, 3}, 2, 4},
                          {"merged-away ids below the counter stay unused", {9}, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData player = EmptyLoadout();
        for (int64_t id : c.inUse) player.EquipmentOwnedList->push_back(Owned(id, 1003, RarityType::Rare));
        player.NextEquipmentOwnerId = c.counter;
        Result result;
        ASSERT_TRUE(service->TryGrant(&player, 1003, RarityType::Epic, result));
        EXPECT_EQ(result.OwnerId(), c.expectedId);
        EXPECT_EQ(player.NextEquipmentOwnerId, c.expectedId + 1);
        EXPECT_TRUE(*player.EquipmentOwnedList->back() ==
                    (EquipmentItemSaveData{c.expectedId, 1003, RarityType::Epic, true, kNow}));
    }
}

TEST_F(EquipmentServiceTest, SuccessfulResultsCarryTheirOperationsFields) {
    PlayerData player = Loadout();
    Result grant;
    ASSERT_TRUE(service->TryGrant(&player, 1003, RarityType::Rare, grant));
    EXPECT_EQ(grant.Failure(), Failure::None);
    EXPECT_EQ(grant.OwnerId(), 13);
    EXPECT_EQ(grant.Item()->OwnerId, 13);
    EXPECT_EQ(grant.EquipmentType(), EquipmentType::HeadArmor);
    EXPECT_EQ(grant.PreviousLevel() + grant.CurrentLevel() + grant.PreviousOwnerId(), 0);

    Result equip;
    ASSERT_TRUE(service->TryEquip(&player, 2, equip));
    EXPECT_EQ(equip.EquipmentType(), EquipmentType::HeadArmor);
    EXPECT_EQ(equip.OwnerId(), 2);
    EXPECT_EQ(equip.PreviousOwnerId(), 1) << "the worn item is replaced";
    // The level belongs to the slot and not the item, so swapping 1 for 2 leaves 4 on both sides.
    EXPECT_EQ(equip.PreviousLevel(), 4);
    EXPECT_EQ(equip.CurrentLevel(), 4);
    EXPECT_EQ(equip.Item()->OwnerId, 2);

    Result unequip;
    ASSERT_TRUE(service->TryUnequip(&player, EquipmentType::HeadArmor, unequip));
    // 0 says that the slot is now empty; the item taken off is found in PreviousOwnerId and Item.
    EXPECT_EQ(unequip.OwnerId(), 0);
    EXPECT_EQ(unequip.PreviousOwnerId(), 2);
    EXPECT_EQ(unequip.Item()->OwnerId, 2);
    EXPECT_EQ((*player.EquippedEquipmentSlotList)[0]->Level, 4) << "the slot keeps its level";

    const size_t before = player.EquipmentOwnedList->size();
    Result merge;
    // Works only because of the unequip above: while worn, item 2 would be refused with
    // EquippedItemCannotMerge.
    ASSERT_TRUE(service->TryMerge(&player, std::vector<int64_t>{2, 3, 4}, merge));
    EXPECT_EQ(merge.EquipmentType(), EquipmentType::HeadArmor);
    EXPECT_EQ(merge.OwnerId(), 14);
    // Three materials go and one product comes in, Epic from Rare under id 14, as the grant took
    // 13.
    EXPECT_EQ(player.EquipmentOwnedList->size(), before - 2);
    EXPECT_TRUE(*player.EquipmentOwnedList->back() ==
                (EquipmentItemSaveData{14, 1003, RarityType::Epic, true, kNow}));
    EXPECT_EQ(player.NextEquipmentOwnerId, 15);
}

TEST_F(EquipmentServiceTest, MutatedIsRaisedBeforeTheBusEvent) {
    std::vector<std::string> order;
    service->Mutated.Register(ActionSealed<const Result&>::Handler::Closure(
        [&order](const Result& result) { order.push_back("mutated " + std::to_string(result.OwnerId())); }));
    // Only the equip and merge events are listened to, so the unequip shows as its mutated entry
    // alone, with owner id 0 for the emptied slot.
    EventManager::Register("EquipmentEquipped",
                           engine::Action::Closure([&order] { order.push_back("equipped"); }));
    EventManager::Register("EquipmentMerged",
                           engine::Action::Closure([&order] { order.push_back("merged"); }));
    PlayerData player = Loadout();
    Result result;
    ASSERT_TRUE(service->TryEquip(&player, 12, result));
    ASSERT_TRUE(service->TryMerge(&player, std::vector<int64_t>{2, 3, 4}, result));
    ASSERT_TRUE(service->TryUnequip(&player, EquipmentType::BodyArmor, result));
    EXPECT_EQ(order,
              (std::vector<std::string>{"mutated 12", "equipped", "mutated 13", "merged", "mutated 0"}));
}

TEST_F(EquipmentServiceTest, AThrowingLockCountsAsLockedAndGrantsPassDuringARun) {
    PlayerData player = Loadout();
    // A lock that can't be read is taken as closed. TryGrant isn't held back by the lock, so it
    // goes through on the same service.
    EquipmentService throwing(ServiceCatalogue(), nullptr, nullptr, nullptr,
                              []() -> bool { throw std::runtime_error("lock source gone"); });
    Result result;
    EXPECT_FALSE(throwing.TryEquip(&player, 2, result));
    EXPECT_EQ(result.Failure(), Failure::EquipmentLockedDuringRun);
    EXPECT_TRUE(throwing.TryGrant(&player, 1003, RarityType::Rare, result));

    locked = true;
    EXPECT_TRUE(service->TryGrant(&player, 1002, RarityType::Common, result));
    // Items from Loadout are already marked as seen, so only the two granted above are new, and
    // one call clears both.
    EXPECT_TRUE(service->MarkInventorySeen(&player));
    EXPECT_FALSE(service->MarkInventorySeen(&player)) << "nothing new is left";
}

TEST_F(EquipmentServiceTest, AGrantOfManyGivesWhatOneGrantPerItemWould) {
    PlayerData batch = Loadout();
    PlayerData oneByOne = Loadout();
    for (PlayerData* player : {&batch, &oneByOne}) {
        // With the counter on 13 and ids 14 and 16 taken, four new items get 13, 15, 17 and 18, so
        // both ways of granting have to skip ids in the middle of the work.
        player->EquipmentOwnedList->push_back(Owned(14, 1003, RarityType::Rare));
        player->EquipmentOwnedList->push_back(Owned(16, 1003, RarityType::Rare));
    }
    std::vector<int64_t> batchMutations;
    service->Mutated.Register(ActionSealed<const Result&>::Handler::Closure(
        [&batchMutations](const Result& result) { batchMutations.push_back(result.OwnerId()); }));
    Failure failure = Failure::None;
    ASSERT_TRUE(
        service->TryGrantAll(&batch, {{1003, RarityType::Rare, 2}, {1002, RarityType::Epic, 2}}, failure));
    const std::unique_ptr<EquipmentService> single = Service(ServiceCatalogue());
    Result result;
    for (auto [id, rarity] : {std::pair{1003, RarityType::Rare},
                              {1003, RarityType::Rare},
                              {1002, RarityType::Epic},
                              {1002, RarityType::Epic}})
        ASSERT_TRUE(single->TryGrant(&oneByOne, id, rarity, result));
    EXPECT_EQ(EquipmentFingerprint(batch), EquipmentFingerprint(oneByOne));
    // One notification for each item, not one for the batch.
    EXPECT_EQ(batchMutations, (std::vector<int64_t>{13, 15, 17, 18}));
}

}  // namespace
}  // namespace game
