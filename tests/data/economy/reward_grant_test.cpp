/*
 * Claims rewards through DataManager::TryClaimReward and checks what reaches the player record,
 * what is reported as earned and which notices go out. The base fixture wraps the claim and the
 * balance reads; two derived fixtures add a conversion table and a chest configuration. Player
 * record, links, PlayerPrefs and event buses are static and outlive a test, so what a test
 * installs there is put back or cleared. A granted claim hands back a Deferred action: the
 * currency, token and pet notices run only after the caller has invoked it and the save has
 * answered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/economy/chest_config_so.h"
#include "config/rewards/reward_convert_collection.h"
#include "core/game_event_bus.h"
#include "data/data_manager_links.h"
#include "data/economy/economy_fixture.h"
#include "data/reward_grant_factory.h"
#include "engine/platform/player_prefs.h"
#include "equipment/equipment_item_view.h"
#include "hero/combat_stats.h"
#include "offers/reward_convert/reward_convert_service.h"

namespace game {
namespace {

using testing::Reward;

class RewardGrantTest : public testing::EconomyTest {
protected:
    // Runs before the base fixture's destructor, so the state set up there still exists while the
    // pending saves are drained.
    ~RewardGrantTest() override {
        SaveFileWriter::Shared().Drain();  // each claim starts a save
        // The link installed by RecordEarningPlacements captures this fixture; left in place, it
        // would point at a destroyed object in the next test.
        DataManagerLinks::Get().ResourceEarned = savedEarned_;
        // PlayerPrefs is not part of the player record, so a fresh record does not reset this
        // flag.
        engine::PlayerPrefs::DeleteKey(DataManager::RemoveAdsKey);
    }

    // The fixed strings come back in the earning reports: "test" as the source and "product" as
    // the detail.
    RewardTransactionResult Claim(RewardList rewards, const std::string& placement = "shop") {
        return DataManager::TryClaimReward(rewards, "test", "product", placement);
    }

    // The placements of the earnings reported from now on.
    std::vector<std::string>& RecordEarningPlacements() {
        // Reports append to a member of the fixture, so the returned reference keeps growing as
        // later claims run.
        DataManagerLinks::Get().ResourceEarned = [this](const std::string&, const std::string&, int, int,
                                                        const std::string&, const std::string& placement,
                                                        const std::string&) {
            earningPlacements_.push_back(placement);
        };
        return earningPlacements_;
    }

    // All key types share one resource type; the second argument selects whose balance is read.
    static int KeyBalance(KeyType key) {
        return DataManager::GetResourceAmount(ResourceTypes::Key, static_cast<int>(key));
    }
    // Requires PetData to be present, since it is dereferenced unchecked; the "shards of no pet"
    // row tests for it first. A pet missing from the list reads as 0, the same as a pet without
    // shards.
    static int PetShards(int petId) {
        const auto& pets = DataManager::PlayerData->PetData->Pets;
        for (const auto& pet : *pets)
            if (pet->PetId == petId) return pet->Shards;
        return 0;
    }
    // An absent list counts as not holding the id, so callers need not check for it.
    static bool Holds(const List<int32_t>& list, int32_t id) {
        return list && std::find(list->begin(), list->end(), id) != list->end();
    }

    // Copied while the fixture is being built, before a test body can replace the link.
    decltype(DataManagerLinks::ResourceEarned) savedEarned_ = DataManagerLinks::Get().ResourceEarned;
    std::vector<std::string> earningPlacements_;
};

TEST_F(RewardGrantTest, EachRewardTypeGrantsWhatItNames) {
    InstallPetCatalogue();
    // Returns a reader rather than a value: the balance is looked up when the row is checked,
    // after its claim, and from the record that the loop has just created.
    const auto balance = [](ResourceTypes type) {
        return [type] { return DataManager::GetResourceAmount(type); };
    };
    // Takes a member pointer so one helper serves the three token counters. LuckySpinData is
    // dereferenced unchecked, so it must exist by the time the reader runs.
    const auto lucky = [](int32_t LuckySpinSaveData::*member) {
        return [member] { return (*DataManager::PlayerData->LuckySpinData).*member; };
    };
    // The expected value is the total after the claim, not the gain. Only the negative row needs a
    // non-zero start, to tell "unchanged" from "clamped to zero".
    struct Case {
        const char* name;
        RewardItemPtr reward;
        std::function<int()> read;
        int expected;
        int gemsBefore = 0;
    };
    const Case cases[] = {
        {"gold", Reward(RewardType::Gold, 40), balance(ResourceTypes::Gold), 40},
        {"gems", Reward(RewardType::Gem, 7), balance(ResourceTypes::Gem), 7},
        {"rubies", Reward(RewardType::Ruby, 9), balance(ResourceTypes::Ruby), 9},
        {"diamonds", Reward(RewardType::Diamond, 2), balance(ResourceTypes::Diamond), 2},
        {"eggs", Reward(RewardType::Egg, 3), balance(ResourceTypes::Egg), 3},
        // The item id of food only picks its picture: a bundle goes to the one food balance.
        {"a food bundle", Reward(RewardType::Food, 6, 1), balance(ResourceTypes::Food), 6},
        {"fortune spin tokens", Reward(RewardType::FortuneSpinToken, 4),
         balance(ResourceTypes::FortuneSpinToken), 4},
        {"fortune pet tokens", Reward(RewardType::FortunePetToken, 5),
         balance(ResourceTypes::FortunePetToken), 5},
        {"fortune equipment tokens", Reward(RewardType::FortuneEquipmentToken, 6),
         balance(ResourceTypes::FortuneEquipmentToken), 6},
        {"gold keys", Reward(RewardType::Key, 2, 1), [] { return KeyBalance(KeyType::Gold); }, 2},
        {"keys of no key type", Reward(RewardType::Key, 2, 7),
         [] { return KeyBalance(KeyType::Silver) + KeyBalance(KeyType::Gold) + KeyBalance(KeyType{7}); }, 0},
        {"pet shards", Reward(RewardType::Shard, 3, 8), [] { return PetShards(8); }, 3},
        {"shards of no pet", Reward(RewardType::Shard, 3, 0),
         [] { return DataManager::PlayerData->PetData ? PetShards(0) : 0; }, 0},
        {"spin tokens", Reward(RewardType::SpinToken, 5), lucky(&LuckySpinSaveData::TokenAmount), 5},
        {"equipment tokens", Reward(RewardType::EquipmentToken, 6),
         lucky(&LuckySpinSaveData::EquipmentTokenAmount), 6},
        {"pet tokens", Reward(RewardType::PetToken, 7), lucky(&LuckySpinSaveData::PetTokenAmount), 7},
        {"an avatar, owned and new", Reward(RewardType::Avatar, 1, 5),
         [] {
             // Adds two bools: 1 for the owned list and 1 for the new list, so an id entered in
             // just one of them gives 1 and fails.
             return Holds(DataManager::PlayerData->AvatarOwnedList, 5) +
                    Holds(DataManager::PlayerData->NewAvatarOwnedList, 5);
         },
         2},
        {"a frame, owned and new", Reward(RewardType::Frame, 1, 3),
         [] {
             return Holds(DataManager::PlayerData->FrameOwnedList, 3) +
                    Holds(DataManager::PlayerData->NewFrameOwnedList, 3);
         },
         2},
        {"remove ads", Reward(RewardType::RemoveAds, 1),
         [] {
             // Removing ads is recorded in two places, the player record and PlayerPrefs. Each
             // should contribute 1, so a grant that writes only one of them is caught.
             return DataManager::PlayerData->RemoveImperativeAds +
                    engine::PlayerPrefs::GetInt(DataManager::RemoveAdsKey, 0);
         },
         2},
        // No module: nothing is granted and nothing refused.
        {"a sample booster", Reward(RewardType::SampleBooster, 2),
         [] {
             // The booster record may be absent, which reads as 0 just like an untouched counter.
             return DataManager::PlayerData->BoosterData ? DataManager::PlayerData->BoosterData->SampleBooster
                                                         : 0;
         },
         0},
        // A negative reward never takes from the balance.
        {"negative gems", Reward(RewardType::Gem, -5), balance(ResourceTypes::Gem), 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each row keeps an earlier reward from being counted in a later one.
        DataManager::PlayerData.emplace();
        // Adds 0 for nearly every row. For "negative gems" it sets 10, and a claim of -5 must
        // still leave 10.
        DataManager::ChangeResource(ResourceTypes::Gem, c.gemsBefore, ActiveEvent::No, IsSave::No);
        engine::PlayerPrefs::DeleteKey(DataManager::RemoveAdsKey);
        // Rows that grant nothing, such as keys of type 7 or shards of pet 0, are expected to be
        // granted as well: an ineffective reward does not refuse the claim.
        EXPECT_TRUE(Claim({c.reward}).Granted);
        EXPECT_EQ(c.read(), c.expected);
    }
}

// Starts with 5 owned and nothing new. The claimed 5 changes neither list, the first 6 enters
// both, and the second 6 is already owned by then, which gives owned {5, 6} and new {6}.
TEST_F(RewardGrantTest, AnOwnedAvatarIsNotMarkedNewAgain) {
    DataManager::PlayerData->AvatarOwnedList = std::vector<int32_t>{5};
    DataManager::PlayerData->NewAvatarOwnedList = std::vector<int32_t>{};
    ASSERT_TRUE(Claim({Reward(RewardType::Avatar, 1, 5), Reward(RewardType::Avatar, 1, 6),
                       Reward(RewardType::Avatar, 1, 6)})
                    .Granted);
    EXPECT_EQ(*DataManager::PlayerData->AvatarOwnedList, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(*DataManager::PlayerData->NewAvatarOwnedList, std::vector<int32_t>{6});
}

TEST_F(RewardGrantTest, ChangeNoticesWaitForTheSaveAndRunInRewardOrder) {
    InstallPetCatalogue();
    std::vector<std::string> notices;
    // The text is captured by value because the closure outlives this call, while the list is
    // captured by reference and must outlive the registered handlers.
    const auto note = [&notices](std::string what) {
        return engine::Action::Closure([&notices, what] { notices.push_back(what); });
    };
    GameEventBus::OnGemChange += note("gem");
    GameEventBus::OnGoldChange += note("gold");
    GameEventBus::OnLuckySpinTokenChanged += note("spin");
    PetSystem::Changed.Register(ActionSealed<>::Handler::Closure([&notices] { notices.push_back("pets"); }));
    GameEventBus::OnFortuneDataChanged += note("fortune");

    RewardTransactionResult claim =
        Claim({Reward(RewardType::Gold, 5), Reward(RewardType::SpinToken, 1), Reward(RewardType::Shard, 2, 4),
               Reward(RewardType::FortunePetToken, 2), Reward(RewardType::Gem, 3)});

    ASSERT_TRUE(claim.Granted);
    EXPECT_TRUE(notices.empty()) << "nothing is told while the claim is applied";
    // Invoking the action only arms the notices; they arrive while the host is stepped and the
    // save completes.
    claim.Deferred();
    EXPECT_TRUE(notices.empty()) << "nothing is told before the save has answered";
    ASSERT_TRUE(StepUntilSaved([&notices] { return !notices.empty(); }));
    // Read back once the first notice has arrived: the stored record must already hold the 3 gems,
    // so a listener never hears of a balance that is not yet saved.
    const auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Gem, 0), 3);
    // The order is that of the reward list: gold, spin token, pet shards, fortune token, gem. The
    // order of registration above differs on purpose in where "gem" stands, so it cannot produce
    // this result.
    EXPECT_EQ(notices, (std::vector<std::string>{"gold", "spin", "pets", "fortune", "gem"}));
    // A second invocation must have no effect; the host step gives a repeated notice the chance to
    // show up before the count is checked.
    claim.Deferred();
    host_.Step();
    EXPECT_EQ(notices.size(), 5u) << "told once";
    // The handlers refer to the local list, so they have to leave the static buses before this
    // function returns.
    GameEventBus::OnFortuneDataChanged.Clear();
    GameEventBus::OnGemChange.Clear();
    GameEventBus::OnGoldChange.Clear();
    GameEventBus::OnLuckySpinTokenChanged.Clear();
    PetSystem::Changed.Clear();
}

TEST_F(RewardGrantTest, AnEmptyPlacementReportsTheSource) {
    // The first argument is the source and the second the placement, which falls back to the
    // source only when it is empty.
    EXPECT_EQ(RewardGrantContext("endgame_convert", "", "", 0).Placement(), "endgame_convert");
    EXPECT_EQ(RewardGrantContext("endgame_convert", "endgame_reward", "", 0).Placement(), "endgame_reward");

    std::vector<std::string>& placements = RecordEarningPlacements();
    // Two rewards give two reports, both carrying "test", the source that Claim passes.
    ASSERT_TRUE(Claim({Reward(RewardType::Frame, 1, 2), Reward(RewardType::Key, 1, 0)}, "").Granted);
    EXPECT_EQ(placements, (std::vector<std::string>{"test", "test"}));
}

TEST_F(RewardGrantTest, ANoticeOfNothingLeavesTheChainAsItWas) {
    RewardGrantContext context("test", "shop", "", 0);
    int told = 0;
    // An empty action must not start a chain: callers test DeferredActions().IsEmpty() to learn
    // whether there is anything to tell.
    context.DeferUntilSaved(engine::Action{});
    EXPECT_TRUE(context.DeferredActions().IsEmpty());
    context.DeferUntilSaved(engine::Action::Closure([&told] { ++told; }));
    // Adding an empty action after a real one must neither drop the real one nor break the call
    // below, so the counter ends at 1.
    context.DeferUntilSaved(engine::Action{});
    // Invokes the chain directly; no save is involved at this level.
    context.DeferredActions()();
    EXPECT_EQ(told, 1);
}

// Gold, food and fortune spin tokens must lead to a module that names the same resource in return.
// Key has balances too, yet is not served by a currency module, so its lookup must fail like that
// of Sun.
TEST_F(RewardGrantTest, TheCurrencyModuleOfABalanceIsFoundByItsResourceType) {
    struct Case {
        ResourceTypes resource;
        bool found;
        RewardType reward;
    };
    const Case cases[] = {{ResourceTypes::Gold, true, RewardType::Gold},
                          {ResourceTypes::Food, true, RewardType::Food},
                          {ResourceTypes::FortuneSpinToken, true, RewardType::FortuneSpinToken},
                          {ResourceTypes::Key, false, RewardType::None},
                          {ResourceTypes::Sun, false, RewardType::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.resource));
        // Declared inside the loop so each row starts from null and a module found for an earlier
        // row cannot hide a failed lookup.
        std::shared_ptr<CurrencyGrantLogicBase> currency;
        ASSERT_EQ(RewardGrantFactory::TryGetCurrency(c.resource, currency), c.found);
        if (c.found) {
            EXPECT_EQ(currency->type, c.reward);
            EXPECT_EQ(currency->ResourceType(), c.resource);
        } else {
            EXPECT_EQ(currency, nullptr);
        }
    }
}

TEST_F(RewardGrantTest, ARewardWithoutAModuleIsSkippedAndTheRestGranted) {
    // The reward without a module comes first, so the gems arrive only if the claim carries on
    // past it.
    RewardTransactionResult claim = Claim({Reward(RewardType::SampleBooster, 2), Reward(RewardType::Gem, 5)});
    ASSERT_TRUE(claim.Granted);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 5);
    // Passes both when no booster record was created and when one exists with a zero counter.
    EXPECT_FALSE(DataManager::PlayerData->BoosterData && DataManager::PlayerData->BoosterData->SampleBooster);
}

TEST_F(RewardGrantTest, ACurrencyEarningIsReportedUnderItsNameWithBothBalances) {
    struct Earning {
        std::string name;
        int amount, before, after;
        std::string source, placement, detail;
        // Memberwise equality lets the whole list be compared at once, so an extra or missing
        // report fails as well as a wrong field.
        bool operator==(const Earning&) const = default;
    };
    std::vector<Earning> earnings;
    // A reference to the shared link, so assigning to it installs the recorder; the next line
    // keeps a copy for putting back.
    auto& link = DataManagerLinks::Get().VirtualCurrencyEarned;
    const auto savedLink = link;
    link = [&earnings](const std::string& name, int amount, int before, int after, const std::string& source,
                       const std::string& placement, const std::string& detail) {
        earnings.push_back({name, amount, before, after, source, placement, detail});
    };
    struct Case {
        RewardType reward;
        ResourceTypes resource;
        const char* name;
    };
    const Case cases[] = {
        {RewardType::Gold, ResourceTypes::Gold, "Gold"},
        {RewardType::Gem, ResourceTypes::Gem, "Gem"},
        {RewardType::Ruby, ResourceTypes::Ruby, "Ruby"},
        {RewardType::Diamond, ResourceTypes::Diamond, "Diamond"},
        {RewardType::Egg, ResourceTypes::Egg, "Egg"},
        {RewardType::Food, ResourceTypes::Food, "Food"},
        {RewardType::FortuneSpinToken, ResourceTypes::FortuneSpinToken, "FortuneSpinToken"},
        {RewardType::FortuneEquipmentToken, ResourceTypes::FortuneEquipmentToken, "FortuneEquipmentToken"},
        {RewardType::FortunePetToken, ResourceTypes::FortunePetToken, "FortunePetToken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before the 100 is added, so the single expected report also shows that this
        // ChangeResource call reports nothing itself.
        earnings.clear();
        // The record is not replaced between rows, but each row uses another resource and so
        // starts from its own balance: 100 before, 50 claimed, 150 after.
        DataManager::ChangeResource(c.resource, 100, ActiveEvent::No, IsSave::No);
        ASSERT_TRUE(Claim({Reward(c.reward, 50)}).Granted);
        EXPECT_EQ(earnings, (std::vector<Earning>{{c.name, 50, 100, 150, "test", "shop", "product"}}));
    }
    // The recorder refers to the local list, and the fixture's destructor restores only
    // ResourceEarned, not this link.
    link = savedLink;
}

TEST_F(RewardGrantTest, ARarityShardThatCannotBeResolvedGrantsNothing) {
    // Calls the module directly instead of claiming, so that its context can be inspected for
    // deferred notices.
    std::shared_ptr<RewardGrantLogic> module = RewardGrantFactory::GetModule(RewardType::RarityShard);
    ASSERT_NE(module, nullptr);
    RewardGrantContext context("test", "shop", "", 0);
    // As loaded: the pet state is repaired before any grant reads it.
    PetSystem::InitializeIfNeeded();
    // A full copy, taken after the pet state has been initialised; otherwise that repair would
    // show up as a difference caused by the grant.
    const PlayerData before = *DataManager::PlayerData;
    // For this reward type the third argument carries a rarity, not an item id.
    module->Grant(*Reward(RewardType::RarityShard, 3, static_cast<int>(RarityType::Epic)), context);
    EXPECT_EQ(*DataManager::PlayerData, before);
    EXPECT_TRUE(context.DeferredActions().IsEmpty());
}

// The end of a won run converts currencies through their modules.
class CurrencyEndGameHooksTest : public RewardGrantTest {
protected:
    // Each row reads as source currency, amount per step and what one step yields: 10 gold give 1
    // gem, 5 gems give 2 diamonds. The table is held by a static service, so the destructor has to
    // take it out again.
    CurrencyEndGameHooksTest() {
        auto table = std::make_shared<RewardConvertCollection>();
        table->dataGroups = {{RewardType::Gold, 10, {Reward(RewardType::Gem, 1)}},
                             {RewardType::Gem, 5, {Reward(RewardType::Diamond, 2)}}};
        RewardConvertService::SetCollection(table);
    }
    ~CurrencyEndGameHooksTest() override { RewardConvertService::SetCollection(nullptr); }

    // Yields null when the resource has no currency module. The tests dereference the result at
    // once, so pass only resources that have one.
    static std::shared_ptr<CurrencyGrantLogicBase> Currency(ResourceTypes resource) {
        std::shared_ptr<CurrencyGrantLogicBase> currency;
        RewardGrantFactory::TryGetCurrency(resource, currency);
        return currency;
    }
};

TEST_F(CurrencyEndGameHooksTest, OnlyGoldCountsTheRunsGoldBonus) {
    CombatStats stats;
    // The bonus is added to a base of 1, so 0.5 gives a factor of 1.5. Without stats the factor
    // stays 1, and gems ignore the bonus altogether.
    stats.SetStartingValues({.GoldMul = 0.5f});
    EXPECT_FLOAT_EQ(Currency(ResourceTypes::Gold)->GetStatMultiplier(&stats), 1.5f);
    EXPECT_FLOAT_EQ(Currency(ResourceTypes::Gold)->GetStatMultiplier(nullptr), 1.0f);
    EXPECT_FLOAT_EQ(Currency(ResourceTypes::Gem)->GetStatMultiplier(&stats), 1.0f);
}

TEST_F(CurrencyEndGameHooksTest, GoldIsReplacedByItsConversionAndOtherCurrenciesKeepTheirAmount) {
    struct Case {
        ResourceTypes resource;
        RewardType reward;
        int lineAmountAfter;
        RewardItem converted;
    };
    // Only whole steps count. 95 gold make 9 steps of 10 and so 9 gems, and the line drops to 0
    // with no rest of 5 left. 95 gems make 19 steps of 5 and so 38 diamonds, while the line keeps
    // its 95.
    const Case cases[] = {
        {ResourceTypes::Gold, RewardType::Gold, 0, {RewardType::Gem, 0, 9, RarityType::Common}},
        {ResourceTypes::Gem, RewardType::Gem, 95, {RewardType::Diamond, 0, 38, RarityType::Common}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.resource));
        // Holds a ruby beforehand to show that the conversion appends to the list instead of
        // replacing it.
        RewardList results{Reward(RewardType::Ruby, 1)};
        int32_t lineAmount = 95;
        // The amount is passed by reference and may be changed by the call, which is why it is a
        // fresh variable in each pass.
        Currency(c.resource)->ConvertAtEndGame(lineAmount, Reward(c.reward, 95), 1, results);
        EXPECT_EQ(lineAmount, c.lineAmountAfter);
        ASSERT_EQ(results.size(), 2u);
        EXPECT_EQ(results[0]->RewardType, RewardType::Ruby) << "what the list held stays first";
        EXPECT_EQ(*results[1], c.converted);
    }
}

// Chests open into their contents inside the claim; equipment among them refreshes the equipment views.
class ChestGrantTest : public RewardGrantTest {
protected:
    // Silver chests drop rubies and gold chests drop one Rare piece of equipment, so a test picks
    // the kind of content through the key type.
    ChestGrantTest() {
        ConfigHolder& holder = HolderWithEquipment({1});
        holder.ChestConfigSO = std::make_shared<ChestConfigSO>();
        for (const auto& [key, kind] : {std::pair{KeyType::Silver, ChestDropKind::Ruby},
                                        std::pair{KeyType::Gold, ChestDropKind::Equipment}}) {
            ChestTypeConfig chest;
            chest.KeyType = key;
            // Equal bounds leave a single possible amount, which makes the ruby totals
            // predictable.
            chest.RubyMin = 5;
            chest.RubyMax = 5;
            chest.Drops = {{kind, RarityType::Rare, 1}};
            holder.ChestConfigSO->ChestTypes.push_back(chest);
        }
    }
};

TEST_F(ChestGrantTest, ChestsGrantWhatTheyHold) {
    int equipmentNotices = 0;
    EquipmentItemView::EquipmentChanged += engine::Action::Closure([&] { ++equipmentNotices; });

    ASSERT_TRUE(Claim({Reward(RewardType::Chest, 3, static_cast<int>(KeyType::Silver))}).Granted);
    // Three silver chests with 5 rubies each.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Ruby), 15);
    EXPECT_EQ(equipmentNotices, 0);

    ASSERT_TRUE(Claim({Reward(RewardType::Chest, 2, static_cast<int>(KeyType::Gold))}).Granted);
    ASSERT_EQ(DataManager::PlayerData->EquipmentOwnedList->size(), 2u);
    EXPECT_EQ((*DataManager::PlayerData->EquipmentOwnedList)[0]->RarityType, RarityType::Rare);
    // Two pieces of equipment cause one notice, not two. Deferred is not invoked in this test, so
    // this notice does not wait for it as the currency notices do.
    EXPECT_EQ(equipmentNotices, 1);
    EquipmentItemView::EquipmentChanged.Clear();
}

TEST_F(ChestGrantTest, ChestsThatCannotOpenRefuseTheWholeClaim) {
    int goldNotices = 0;
    GameEventBus::OnGoldChange += engine::Action::Closure([&] { ++goldNotices; });
    // The gold handler is already registered here, so the final count of 0 also covers this call.
    DataManager::ChangeResource(ResourceTypes::Gold, 7, ActiveEvent::No, IsSave::No);
    // No owner id is left for the equipment the gold chest holds.
    constexpr int64_t kLastOwnerId = std::numeric_limits<int64_t>::max();
    if (!DataManager::PlayerData->EquipmentOwnedList) DataManager::PlayerData->EquipmentOwnedList.emplace();
    DataManager::PlayerData->EquipmentOwnedList->push_back(
        EquipmentItemSaveData{kLastOwnerId, 1, RarityType::Rare, false, 0});
    // The next id equals the highest possible one and is already taken, so the gold chest cannot
    // number its item.
    DataManager::PlayerData->NextEquipmentOwnerId = kLastOwnerId;
    // Taken after all the preparation, so the comparison below sees only what the claim did.
    const PlayerData before = *DataManager::PlayerData;

    // The chest that fails comes last: the 100 gold and the silver chest's rubies before it must
    // be undone or never applied.
    RewardTransactionResult claim =
        Claim({Reward(RewardType::Gold, 100), Reward(RewardType::Chest, 1, static_cast<int>(KeyType::Silver)),
               Reward(RewardType::Chest, 1, static_cast<int>(KeyType::Gold))});

    EXPECT_FALSE(claim.Granted);
    EXPECT_FALSE(claim.Refusal.empty());
    EXPECT_TRUE(claim.Deferred.IsEmpty());
    EXPECT_EQ(*DataManager::PlayerData, before);
    // Whether a save exists at this point is left open. If there is one, it must not show the
    // refused claim's 7 + 100 gold or its rubies.
    if (const auto saved = SavedRecord()) {
        EXPECT_NE(saved->GameResources->GetResource(ResourceTypes::Gold, 0), 107);
        EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Ruby, 0), 0)
            << "the silver chest's rubies";
    }
    EXPECT_EQ(goldNotices, 0);
    GameEventBus::OnGoldChange.Clear();
}

}  // namespace
}  // namespace game
