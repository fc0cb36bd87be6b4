/*
 * Tests what follows an equipment change: the commit that saves and notifies, the texts shown for
 * refusals, and the quick merge session. The fixture fills the shared player record and hooks the
 * static merge tracker, so merges can be counted from outside. A session fixes its set of triples
 * when it is built and works through them, while the static CountAvailableMerges reads the record
 * as it stands. The tests therefore add and wear items before they make the session.
 */
#include "equipment/equipment_mutation_dispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "data/economy/economy_fixture.h"
#include "equipment/equipment_item_view.h"
#include "equipment/equipment_run_state.h"
#include "equipment/quick_merge_session.h"
#include "run/equipment/equipment_run_snapshot.h"
#include "support/equipment_loadout.h"

namespace game {
namespace {

using Failure = EquipmentOperationFailure;

// A loaded record with the six empty slots and a catalogue of head items 1 to 3.
class EquipmentDispatchTest : public testing::EconomyTest {
protected:
    EquipmentDispatchTest() {
        HolderWithEquipment({1, 2, 3});
        PlayerData& player = *DataManager::PlayerData;
        testing::ClearEquipmentLoadout(player);
        player.NextEquipmentOwnerId = 1;
        QuickMergeSession::MergeTracker = [this](const std::string& name) { trackedMerges.push_back(name); };
    }
    ~EquipmentDispatchTest() override {
        // The tracker is static and its closure holds this fixture, so it must not outlive it.
        // EndRun closes the run that the last test leaves open and is called after the other tests
        // too.
        QuickMergeSession::MergeTracker = nullptr;
        EquipmentRunState::EndRun();
    }

    // Adds copies of the item at the rarity; answers the first owner id.
    int64_t Own(int itemId, int copies, RarityType rarity = RarityType::Common) {
        PlayerData& player = *DataManager::PlayerData;
        const int64_t first = player.NextEquipmentOwnerId;
        // Ids run on without gaps and copies go to the end of the list, so the order of Own calls
        // is the order in which quick merge meets the items.
        for (int copy = 0; copy < copies; ++copy)
            player.EquipmentOwnedList->push_back(EquipmentItemSaveData{
                .OwnerId = player.NextEquipmentOwnerId++, .ItemId = itemId, .RarityType = rarity});
        return first;
    }
    int CountOwned(int itemId, RarityType rarity) const {
        int count = 0;
        for (const auto& item : *DataManager::PlayerData->EquipmentOwnedList)
            count += item && item->ItemId == itemId && item->RarityType == rarity ? 1 : 0;
        return count;
    }

    std::vector<std::string> trackedMerges;
};

TEST_F(EquipmentDispatchTest, ACommitSavesThenTellsTheRubyTheInventoryAndTheScreensInThatOrder) {
    std::vector<std::string> order;
    GameEventBus::OnRubyChange += engine::Action::Closure([&order] { order.push_back("ruby"); });
    EquipmentItemView::EquipmentChanged +=
        engine::Action::Closure([&order] { order.push_back("inventory"); });
    EquipmentMutationDispatcher::Committed.Register(
        ActionSealed<const EquipmentMutationResult&>::Handler::Closure(
            [&order](const EquipmentMutationResult& result) {
                order.push_back("committed " + std::to_string(result.RubySpent()));
            }));

    EquipmentMutationDispatcher::Commit(EquipmentMutationResult::Fail(Failure::InsufficientRuby));
    EXPECT_TRUE(order.empty()) << "a refusal commits nothing";
    // The last argument is the ruby spent. With 10 the ruby event is raised; the next commit
    // spends 0 and skips it, while the other two events still follow.
    EquipmentMutationDispatcher::Commit(
        EquipmentMutationResult::Success(std::nullopt, EquipmentType::HeadArmor, 0, 0, 3, 4, 10));
    EquipmentMutationDispatcher::Commit(
        EquipmentMutationResult::Success(std::nullopt, EquipmentType::HeadArmor, 5, 0, 1, 1, 0));
    EXPECT_EQ(order,
              (std::vector<std::string>{"ruby", "inventory", "committed 10", "inventory", "committed 0"}));
    EXPECT_TRUE(SavedRecord().has_value()) << "the commit asked for a save";
}

TEST_F(EquipmentDispatchTest, RefusalsReadTheirFixedTexts) {
    EXPECT_EQ(EquipmentMutationDispatcher::GetFailureMessage(Failure::InsufficientRuby),
              "Kh\xc3\xb4ng \xc4\x91\xe1\xbb\xa7 Ruby.");
    EXPECT_EQ(EquipmentMutationDispatcher::GetFailureMessage(Failure::CannotMergeMythic),
              "Trang b\xe1\xbb\x8b Mythic kh\xc3\xb4ng th\xe1\xbb\x83 gh\xc3\xa9p.");
    // OwnerIdExhausted stands for the general text, which is also the answer for None and for a
    // value outside the enum, such as 99.
    const std::string general(EquipmentMutationDispatcher::GetFailureMessage(Failure::OwnerIdExhausted));
    for (Failure failure : {Failure::None, Failure::SlotNotFound, static_cast<Failure>(99)})
        EXPECT_EQ(EquipmentMutationDispatcher::GetFailureMessage(failure), general);
    EXPECT_EQ(EquipmentMutationDispatcher::GetFailureMessage(Failure::InvalidMergeSelection),
              EquipmentMutationDispatcher::GetFailureMessage(Failure::MismatchedMergeMaterials));
    EXPECT_NE(EquipmentMutationDispatcher::GetFailureMessage(Failure::InvalidMergeSelection), general);
}

TEST_F(EquipmentDispatchTest, QuickMergeTakesTheKindWhoseFirstCopyStandsEarliestAndNeverItsOwnProducts) {
    Own(2, 1);
    Own(1, 6);
    Own(2, 2);
    Own(1, 2, RarityType::UnCommon);
    QuickMergeSession session;
    // The list holds one 2, six 1s, two more 2s and two UnCommon 1s: one triple of item 2 and two
    // of item 1, while the UnCommon pair is too few.
    EXPECT_EQ(QuickMergeSession::CountAvailableMerges(), 3);
    std::optional<EquipmentItemSaveData> merged;
    // Starts on a wrong value so that a success has to write None itself.
    Failure failure = Failure::InvalidInventory;
    ASSERT_TRUE(session.TryMergeNext(merged, failure));
    EXPECT_EQ(failure, Failure::None);
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(merged->ItemId, 2) << "item 2's first copy stands first";
    EXPECT_EQ(session.Remaining(), 2) << "the two triples of item 1; the new UnCommon 2 is left out";
    ASSERT_TRUE(session.TryMergeNext(merged, failure));
    EXPECT_EQ(merged->ItemId, 1);
    EXPECT_EQ(session.Remaining(), 1) << "the new UnCommon 1 joins no triple with the two older ones";
    // Three Common 1s are left, and the merged UnCommon 1 makes three with the older pair, so the
    // live record offers 2.
    EXPECT_EQ(QuickMergeSession::CountAvailableMerges(), 2) << "outside the session it would";
    EXPECT_EQ(trackedMerges.size(), 2u);
}

TEST_F(EquipmentDispatchTest, MergeAllMergesOnlyWhatWasThereAndAWornCopyBreaksATriple) {
    const int64_t worn = Own(1, 3);
    (*DataManager::PlayerData->EquippedEquipmentSlotList)[0]->OwnerId = worn;
    // Nine copies give three products, which would themselves make a triple if the session looked
    // at the list again.
    Own(3, 9);
    QuickMergeSession session;
    session.MergeAll();
    EXPECT_EQ(CountOwned(3, RarityType::Common), 0);
    EXPECT_EQ(CountOwned(3, RarityType::UnCommon), 3) << "the products stay unmerged";
    EXPECT_EQ(CountOwned(1, RarityType::Common), 3) << "two unworn copies make no triple";
    EXPECT_EQ(trackedMerges.size(), 3u);

    std::optional<EquipmentItemSaveData> merged;
    Failure failure = Failure::InvalidInventory;
    // An exhausted session also answers false; a failure of None is what tells it from a refusal.
    EXPECT_FALSE(session.TryMergeNext(merged, failure));
    EXPECT_EQ(failure, Failure::None);
    EXPECT_FALSE(merged.has_value());
}

TEST_F(EquipmentDispatchTest, QuickMergeIsRefusedDuringARun) {
    Own(1, 3);
    // The run begins before the session is built, and building one still works: the refusal comes
    // from TryMergeNext.
    ASSERT_TRUE(EquipmentRunState::BeginRun(EquipmentRunSnapshot::Build({}, nullptr, {})));
    QuickMergeSession session;
    std::optional<EquipmentItemSaveData> merged;
    Failure failure = Failure::None;
    EXPECT_FALSE(session.TryMergeNext(merged, failure));
    EXPECT_EQ(failure, Failure::EquipmentLockedDuringRun);
    EXPECT_EQ(CountOwned(1, RarityType::Common), 3);
}

}  // namespace
}  // namespace game
