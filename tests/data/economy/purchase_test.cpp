/*
 * Follows a store purchase from delivery to the written save, then checks the queries that tell
 * which products count as bought and how pack showings are tracked. Buy sends a product through
 * OnBuyPurchaseSuccess and collects two separate answers: whether the rewards were granted, and
 * what became of the save. The grant answer can come inside the call, while a written save is
 * answered only after the file writer has drained and the host has stepped, so tests wait for it
 * with AwaitRecorded before they read the file.
 */
#include <gtest/gtest.h>

#include "core/game_event_bus.h"
#include "data/economy/economy_fixture.h"

namespace game {
namespace {

using testing::Reward;

class PurchaseTest : public testing::EconomyTest {
protected:
    PurchaseTest() {
        HolderWithEquipment({1});
        InstallPetCatalogue();
    }
    // The catalogue source is static, so one set by a test would otherwise still answer in the
    // next.
    ~PurchaseTest() override { GameEventBus::GetAllIAPProducts = {}; }

    // The sale argument names the category of the product's sale variant; None means it has no
    // such twin.
    static IAPProduct Product(IAPCategory category, std::string id, RewardList rewards,
                              IAPCategory sale = IAPCategory::None) {
        IAPProduct product;
        product.Category = category;
        product.ProductID = std::move(id);
        product.Rewards = std::move(rewards);
        product.SaleCategory = sale;
        return product;
    }
    static StoreProduct Store(const std::string& id) { return StoreProduct{StoreProduct::Definition{id}}; }

    // The transaction id is the same on each call, so buying twice within a test acts as the store
    // delivering one order again, not as two purchases.
    void Buy(const IAPProduct& product) {
        DataManager::OnBuyPurchaseSuccess(
            Store(product.ProductID), &product, "receipt", "tx-1",
            [this](const RewardClaimOutcome& o) { outcomes_.push_back(o); }, "shop",
            [this](SaveWriteOutcome saved) { recorded_.push_back(saved); });
    }
    // Steps until every recorded answer has come.
    void AwaitRecorded(size_t count) {
        // Draining finishes the pending file work, and the step lets the host deliver the answer.
        // The frame limit turns an answer that never comes into a failed assertion instead of an
        // endless loop.
        for (int frame = 0; frame < 600 && recorded_.size() < count; ++frame) {
            SaveFileWriter::Shared().Drain();
            host_.Step(1);
        }
        ASSERT_EQ(recorded_.size(), count);
    }
    // An equipment reward that cannot be granted: the owner ids are used up.
    static void ExhaustEquipmentOwnerIds() {
        // The counter stands on the last possible id and an owned item already holds that id, so
        // the search upwards finds nothing free. To undo this, a test must both remove the item
        // and lower the counter.
        DataManager::PlayerData->NextEquipmentOwnerId = std::numeric_limits<int64_t>::max();
        DataManager::PlayerData->EquipmentOwnedList->push_back(
            EquipmentItemSaveData{std::numeric_limits<int64_t>::max(), 1, RarityType::Common, false, 0});
    }

    std::vector<RewardClaimOutcome> outcomes_;
    std::vector<SaveWriteOutcome> recorded_;
};

TEST_F(PurchaseTest, APurchaseIsRecordedWithItsRewardsInOneWrittenSave) {
    Buy(Product(IAPCategory::Gold300, "com.brackwell.ostiv.gold.1", {Reward(RewardType::Gold, 300)}));
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].Granted);
    AwaitRecorded(1);
    EXPECT_EQ(recorded_[0], SaveWriteOutcome::Written);
    auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    // The transaction and the gold are read from the same saved record: neither may reach the file
    // without the other.
    ASSERT_EQ(saved->TransactionDataList->size(), 1u);
    EXPECT_EQ(saved->TransactionDataList->at(0)->ProductId, "com.brackwell.ostiv.gold.1");
    EXPECT_EQ(saved->TransactionDataList->at(0)->TransactionId, "tx-1");
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Gold), 300);
}

TEST_F(PurchaseTest, ARefusedGrantRecordsNothingSoARetryGrantsItOnce) {
    ExhaustEquipmentOwnerIds();
    // The gems could be granted on their own, but the equipment comes first and cannot, so this
    // pack shows that a refusal holds for the whole list.
    const IAPProduct starter = Product(IAPCategory::StarterPack, "starter",
                                       {Reward(RewardType::Equipment, 1, 1), Reward(RewardType::Gem, 5)});
    Buy(starter);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_[0].Granted);
    EXPECT_FALSE(outcomes_[0].Reason.empty());
    // A refusal has no file to wait for, so its save answer is there without a single step.
    ASSERT_EQ(recorded_, (std::vector<SaveWriteOutcome>{SaveWriteOutcome::Refused}));
    EXPECT_TRUE(DataManager::PlayerData->TransactionDataList->empty());
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 0);

    DataManager::PlayerData->EquipmentOwnedList->pop_back();
    DataManager::PlayerData->NextEquipmentOwnerId = 1;
    // The same order now arrives twice. The first delivery is granted because the refusal left no
    // transaction behind; the second finds tx-1 and is refused, so the gems end at 5 and not 10.
    Buy(starter);
    Buy(starter);
    ASSERT_EQ(outcomes_.size(), 3u);
    EXPECT_TRUE(outcomes_[1].Granted);
    EXPECT_FALSE(outcomes_[2].Granted) << "the transaction is recorded already";
    EXPECT_EQ(DataManager::PlayerData->TransactionDataList->size(), 1u);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 5);
    // Three answers are due: the early refusal and one for each of the two later deliveries.
    AwaitRecorded(3);
    auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->TransactionDataList->size(), 1u);
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Gem), 5);
}

TEST_F(PurchaseTest, ADeliveryWhileTheClaimWaitsForPetsStartsNoSecondClaim) {
    // The shard reward is what holds the claim back while pets are mutating; the gold waits along
    // with it.
    const IAPProduct pack = Product(IAPCategory::StarterPack, "starter",
                                    {Reward(RewardType::Shard, 3, 8), Reward(RewardType::Gold, 10)});
    PetSystem::IsMutating = true;
    Buy(pack);
    Buy(pack);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_[0].Granted) << "the second delivery finds the first one's claim under way";
    // The waiting claim has not been written as a transaction yet, so the second delivery is
    // turned away by the claim under way and not by a recorded order.
    EXPECT_TRUE(DataManager::PlayerData->TransactionDataList->empty());

    PetSystem::IsMutating = false;
    host_.Step(2);
    ASSERT_EQ(outcomes_.size(), 2u);
    EXPECT_TRUE(outcomes_[1].Granted);
    AwaitRecorded(2);
    // The answers come in the reverse order of the deliveries: the second was refused at once, the
    // first was written after its wait.
    EXPECT_EQ(recorded_,
              (std::vector<SaveWriteOutcome>{SaveWriteOutcome::Refused, SaveWriteOutcome::Written}));
    auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->TransactionDataList->size(), 1u);
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Gold), 10);
}

TEST_F(PurchaseTest, PurchasesWithoutRewardsAreRecordedAndFinishThoseWithoutProductAreRefused) {
    IAPProduct empty = Product(IAPCategory::StarterPack, "empty", {});
    Buy(empty);
    // No store product is passed here, which alone leads to the refusal: the same catalogue
    // product was accepted just above.
    DataManager::OnBuyPurchaseSuccess(
        std::nullopt, &empty, "", "", [this](const RewardClaimOutcome& o) { outcomes_.push_back(o); }, "shop",
        [this](SaveWriteOutcome saved) { recorded_.push_back(saved); });
    ASSERT_EQ(outcomes_.size(), 2u);
    EXPECT_TRUE(outcomes_[0].Granted);
    EXPECT_FALSE(outcomes_[1].Granted);
    EXPECT_EQ(DataManager::PlayerData->TransactionDataList->size(), 1u);
    AwaitRecorded(2);
    // The refusal was delivered second but is answered first, since the accepted purchase still
    // has to wait for its file.
    EXPECT_EQ(recorded_,
              (std::vector<SaveWriteOutcome>{SaveWriteOutcome::Refused, SaveWriteOutcome::Written}));
}

// A save of an earlier version holds a purchase written before its grant landed: it does not count as
// granted, so the store's next delivery of the order grants it; one written with its grant does.
TEST_F(PurchaseTest, OnlyARecordWrittenWithItsGrantCountsAsGranted) {
    DataManager::PlayerData->TransactionDataList->push_back(TransactionData{"p", "tx-9", "", false});
    EXPECT_FALSE(DataManager::HasTransaction("tx-9"));
    // The ungranted record with the same id stays in the list ahead of this one, so the lookup has
    // to go on past it to find the granted one.
    DataManager::PlayerData->TransactionDataList->push_back(TransactionData{"p", "tx-9", "", true});
    EXPECT_TRUE(DataManager::HasTransaction("tx-9"));
}

// Writes to the list directly, past the purchase path, so no reward is claimed and no save is
// started.
void AddTransaction(const std::string& id) {
    TransactionData transaction;
    transaction.ProductId = id;
    DataManager::PlayerData->TransactionDataList->push_back(transaction);
}

struct TwinCase {
    const char* name;
    bool saleVariantFirst;
    std::vector<std::string> bought;
    std::set<std::string> expected;
};

class SaleTwinTest : public PurchaseTest, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(SaleTwinTest, ASaleVariantCountsAsBoughtDependingOnCatalogueOrder) {
    // The two are tied by category: the sale category of the regular product is the variant's own
    // category. The variant does not point back.
    IAPProduct regular = Product(IAPCategory::StarterPack, "regular", {}, IAPCategory::DeluxeStarterPack);
    IAPProduct variant = Product(IAPCategory::DeluxeStarterPack, "variant", {});
    std::vector<IAPProduct> catalogue =
        GetParam().saleVariantFirst ? std::vector{variant, regular} : std::vector{regular, variant};
    // The closure holds its own copy of the catalogue because it stays installed until the fixture
    // is destroyed, after the locals of this test are gone.
    GameEventBus::GetAllIAPProducts = [catalogue] { return catalogue; };
    for (const auto& id : GetParam().bought) AddTransaction(id);
    EXPECT_EQ(DataManager::ProductIDPurchased(), GetParam().expected);
}

// Buying the regular product also marks the variant when the variant stands earlier in the
// catalogue, but not when it stands later. Buying the variant marks the regular product even from
// the later place. An id that the catalogue lacks is dropped.
INSTANTIATE_TEST_SUITE_P(
    Orders, SaleTwinTest,
    ::testing::Values(TwinCase{"VariantEarlier", true, {"regular"}, {"regular", "variant"}},
                      TwinCase{"VariantLater", false, {"regular"}, {"regular"}},
                      TwinCase{"VariantBoughtLater", false, {"variant"}, {"regular", "variant"}},
                      TwinCase{"NotInCatalogue", false, {"old"}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PurchaseTest, WithoutACatalogueTheBoughtIdsCount) {
    AddTransaction("a");
    AddTransaction("b");
    std::set<std::string> a{"a"};
    std::set<std::string> ac{"a", "c"};
    std::set<std::string> none;
    // With no catalogue to filter by, the raw transaction ids are the answer.
    EXPECT_EQ(DataManager::ProductIDPurchased(), (std::set<std::string>{"a", "b"}));
    EXPECT_TRUE(DataManager::HasPurchaseAll(&a));
    EXPECT_FALSE(DataManager::HasPurchaseAll(&ac));
    EXPECT_TRUE(DataManager::HasPurchaseAny(&ac));
    // For an empty set, "all" holds and "any" does not.
    EXPECT_TRUE(DataManager::HasPurchaseAll(&none));
    EXPECT_FALSE(DataManager::HasPurchaseAny(&none));
    // The result keeps the order of the request and leaves out what was bought.
    EXPECT_EQ(DataManager::PackNotPurchased({"c", "a", "d"}), (std::vector<std::string>{"c", "d"}));
    AddTransaction("c");  // a new transaction rebuilds the cache
    EXPECT_TRUE(DataManager::HasPurchaseAll(&ac));
}

TEST_F(PurchaseTest, PackAppearanceCountsShowingsAndDismissals) {
    DataManager::TrackPackAppearance(IAPCategory::Gold300);
    DataManager::TrackPackAppearance(IAPCategory::Gold300);
    int ignoredEvents = 0;
    const auto onIgnored = MulticastDelegate<>::Handler::Closure([&] { ++ignoredEvents; });
    GameEventBus::IgnoreLastPack += onIgnored;
    DataManager::SetIgnoreLastPack(IAPCategory::StarterPack);
    EXPECT_EQ(DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack), nullptr)
        << "a pack without history has no last chance to dismiss";
    EXPECT_EQ(ignoredEvents, 0);
    PackAppearanceData* gold = DataManager::GetPackAppearanceDataInfo(IAPCategory::Gold300);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->DisplayCount, 2);
    EXPECT_EQ(gold->LastDisplayTime, "2026-01-01 00:00:00");
    EXPECT_FALSE(gold->IsIgnoredLastTime);
    DataManager::SetIgnoreLastPack(IAPCategory::Gold300);
    // The pointer fetched before the dismissal sees the new flag, so the stored entry is changed
    // in place.
    EXPECT_TRUE(gold->IsIgnoredLastTime);
    EXPECT_EQ(ignoredEvents, 1);
    // Setting the cooldown creates the entry that the starter pack lacked above; without it the
    // lookup after the dismissal would give null.
    DataManager::SetPackCooldownStartTime(IAPCategory::StarterPack);
    DataManager::SetIgnoreLastPackAll();
    EXPECT_TRUE(DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack)->IsIgnoredLastTime);
    EXPECT_EQ(ignoredEvents, 1) << "dismissing all raises no event";
    // The handler refers to a local counter, so it must leave the static event before the test
    // returns.
    GameEventBus::IgnoreLastPack -= onIgnored;
}

}  // namespace
}  // namespace game
