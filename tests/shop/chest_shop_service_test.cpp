/*
 * Tests opening chests as rewards and against payment: what is rolled, what is taken from the
 * wallet, what is saved and what is announced. The fixture sets up one silver chest with a fixed
 * ruby reward and records the count sent with each ChestOpened event, so a test can tell one batch
 * from several single opens. Tests then change that chest's live configuration or the clock before
 * calling the service. Failing opens are checked for leaving no trace: empty results, an unchanged
 * wallet and no event.
 */
#include "shop/chest_shop_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "config/economy/chest_config_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/economy/economy_fixture.h"
#include "engine/platform/random.h"
#include "engine/text/date_time.h"
#include "equipment/equipment_service.h"
#include "support/await_on_host.h"

namespace game {
namespace {

// Silver chests hold 5 rubies each.
class ChestShopServiceTest : public testing::EconomyTest {
protected:
    ChestShopServiceTest() {
        ConfigHolder& holder = HolderWithEquipment({1});
        holder.ChestConfigSO = std::make_shared<ChestConfigSO>();
        ChestTypeConfig silver;
        silver.KeyType = KeyType::Silver;
        silver.RubyMin = 5;
        silver.RubyMax = 5;
        // With a single drop row and equal bounds, each roll is certain, so tests can expect exact
        // ruby totals.
        silver.Drops = {{ChestDropKind::Ruby, RarityType::Common, 1}};
        holder.ChestConfigSO->ChestTypes.push_back(silver);
        // The payload is read inside the listener, while the event is being raised.
        EventManager::Register(
            EventName::ChestOpened, engine::Action::Closure([this] {
                openedCounts_.push_back(EventManager::GetData<int>(EventName::ChestOpened));
            }));
    }
    ~ChestShopServiceTest() override {
        // The listener captures this, so it has to go before the fixture does.
        EventManager::Clear(EventName::ChestOpened);
        // The writer is shared between tests; draining it keeps this test's pending writes from
        // running into the next one.
        SaveFileWriter::Shared().Drain();
    }

    // Refers to the live configuration, so an edit applies to the next open. The reference holds
    // as long as ChestTypes is not resized.
    ChestTypeConfig& Silver() { return ConfigHolder::Instance()->ChestConfigSO->ChestTypes[0]; }
    // Changes the wallet without asking for a save, so a record found later comes from the open
    // under test. For keys, id selects the key type.
    static void Give(ResourceTypes type, int amount, int id = 0) {
        DataManager::ChangeResource(type, amount, ActiveEvent::No, IsSave::No, id);
    }

    // One entry per event, holding the number of chests: a batch of five gives {5}, not five
    // entries of 1.
    std::vector<int> openedCounts_;
    EquipmentOperationFailure failure_ = EquipmentOperationFailure::None;
};

TEST_F(ChestShopServiceTest, RewardChestsGrantTheirRubiesSaveAndAnnounceTheCount) {
    std::vector<ChestOpenResult> results;
    // Three chests of 5 rubies make 15, yet one event with the count 3 is expected.
    ASSERT_TRUE(ChestShopService::TryOpenRewardChests(KeyType::Silver, 3, results));
    EXPECT_EQ(results, std::vector<ChestOpenResult>(3, ChestOpenResult{0, RarityType::Common, 5}));
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Ruby), 15);
    EXPECT_EQ(openedCounts_, std::vector<int>{3});
    const auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Ruby, 0), 15);
}

TEST_F(ChestShopServiceTest, ChestsThatCannotOpenGrantNothing) {
    struct Case {
        const char* name;
        KeyType key;
        int count;
    };
    // Gold is a named key type that has no entry in ChestTypes, while 7 is cast from a plain
    // number; both must be refused like a count of 0.
    const Case cases[] = {
        {"no chest", KeyType::Silver, 0},
        {"a key type without a chest", KeyType::Gold, 1},
        {"an undefined key type", KeyType{7}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with one entry, so an empty list afterwards shows that a failed open clears the
        // caller's results.
        std::vector<ChestOpenResult> results{ChestOpenResult{}};
        EXPECT_FALSE(ChestShopService::TryOpenRewardChests(c.key, c.count, results));
        EXPECT_TRUE(results.empty());
    }
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Ruby), 0);
    EXPECT_TRUE(openedCounts_.empty());
}

TEST_F(ChestShopServiceTest, AFreeChestGivesEquipmentWhenItCanAndRunsItsHookBeforeTheSave) {
    // By weight alone, rubies would win 1000 times out of 1001. The equipment expected below
    // therefore comes from the rule for free chests, not from luck.
    ConfigHolder::Instance()->ChestConfigSO->ChestTypes[0].Drops = {
        {ChestDropKind::Ruby, RarityType::Common, 1000}, {ChestDropKind::Equipment, RarityType::Rare, 1}};
    int hookRuns = 0;
    std::vector<SaveWriteOutcome> saves;
    ChestOpenHooks hooks;
    // The hook changes player data outside the chest's own grant. Finding 42 in the saved record
    // shows that it ran before the data was written.
    hooks.beforeSave = [&hookRuns] {
        ++hookRuns;
        DataManager::PlayerData->LevelDisplay = 42;
    };
    hooks.onSaved = [&saves](SaveWriteOutcome outcome) { saves.push_back(outcome); };
    std::vector<ChestOpenResult> results;
    ASSERT_TRUE(ChestShopService::TryOpenBatch(KeyType::Silver, ChestPaymentMethod::Free, 1, results, hooks));
    EXPECT_EQ(results, std::vector<ChestOpenResult>{ChestOpenResult::ForEquipment(1, RarityType::Rare)});
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(openedCounts_, std::vector<int>{1});
    const auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->EquipmentOwnedList->size(), 1u);
    EXPECT_EQ(saved->LevelDisplay, 42) << "what the hook recorded is written with the item";
    // The outcome is reported later than the open returns, so the host is stepped until the
    // callback has run.
    ASSERT_TRUE(testing::StepUntilOrWallClockLimit(host_, [&saves] { return !saves.empty(); }));
    EXPECT_EQ(saves, std::vector<SaveWriteOutcome>{SaveWriteOutcome::Written});
}

TEST_F(ChestShopServiceTest, OnlyKeysOpenSeveralChestsAndAnUnpayableChestTakesNothing) {
    ChestTypeConfig& silver = Silver();
    // One chest for 90 out of 100 gems is affordable once: the single open at the end leaves 10,
    // and the next one is refused.
    silver.GemCost = 90;
    // A limit of 0 leaves no ad opens, so the rewarded ad case fails even for one chest.
    silver.AdsLimit = 0;
    Give(ResourceTypes::Gem, 100);
    struct Case {
        const char* name;
        ChestPaymentMethod method;
        int count;
    };
    const Case cases[] = {
        {"two free chests", ChestPaymentMethod::Free, 2},
        {"two chests for gems", ChestPaymentMethod::Gems, 2},
        {"no key", ChestPaymentMethod::Key, 1},
        {"no ad open", ChestPaymentMethod::RewardedAd, 1},
        {"no chest", ChestPaymentMethod::Key, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand, so that the check below proves the list was cleared rather than never
        // touched.
        std::vector<ChestOpenResult> results{ChestOpenResult{}};
        EXPECT_FALSE(ChestShopService::TryOpenBatch(KeyType::Silver, c.method, c.count, results));
        EXPECT_TRUE(results.empty());
    }
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 100);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Ruby), 0);
    EXPECT_TRUE(openedCounts_.empty());

    ChestOpenResult result;
    ASSERT_TRUE(ChestShopService::TryOpen(KeyType::Silver, ChestPaymentMethod::Gems, result));
    EXPECT_EQ(result, ChestOpenResult::ForRuby(5));
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 10);
    EXPECT_FALSE(ChestShopService::TryOpen(KeyType::Silver, ChestPaymentMethod::Gems, result))
        << "10 gems left";
}

TEST_F(ChestShopServiceTest, FiveKeysOpenFiveChestsInOneBatch) {
    // The key type goes in as the id, since each type of key has its own balance.
    Give(ResourceTypes::Key, 5, static_cast<int>(KeyType::Silver));
    std::vector<ChestOpenResult> results;
    ASSERT_TRUE(ChestShopService::TryOpenBatch(KeyType::Silver, ChestPaymentMethod::Key, 5, results));
    EXPECT_EQ(results.size(), 5u);
    EXPECT_EQ(ChestShopService::GetKeyCount(&*DataManager::PlayerData, KeyType::Silver), 0);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Ruby), 25);
    // The batch is announced once, with 5 as its count.
    EXPECT_EQ(openedCounts_, std::vector<int>{5});
    const auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GameResources->GetKey(KeyType::Silver), 0);
}

TEST_F(ChestShopServiceTest, RubyRangesAreReadInEitherOrderAndNeverGiveZero) {
    struct Case {
        int min;
        int max;
        bool valid;
        int low;
        int high;
    };
    // 0/0 can give nothing and is invalid. In 0/3 the lower bound is raised to 1, so rolls lie in
    // 1 to 3. In 10/5 the bounds are swapped and rolls lie in 5 to 10.
    const Case cases[] = {{0, 0, false, 0, 0}, {0, 3, true, 1, 3}, {10, 5, true, 5, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << "/" << c.max);
        Silver().RubyMin = c.min;
        Silver().RubyMax = c.max;
        EXPECT_EQ(ChestShopService::IsRewardConfigurationValid(KeyType::Silver), c.valid);
        std::vector<ChestOpenResult> results;
        // Rolls without opening. With 200 rolls both ends of the range should turn up: if the six
        // values of 5 to 10 are equally likely, missing a given one has a chance of (5/6)^200,
        // about 10^-16.
        EXPECT_EQ(ChestShopService::TryRollRewardChests(KeyType::Silver, 200, results), c.valid);
        for (const ChestOpenResult& result : results) {
            EXPECT_GE(result.RubyAmount, c.low);
            EXPECT_LE(result.RubyAmount, c.high);
        }
        // An invalid chest yields no results, so the loop above checks nothing for it, and looking
        // for the bounds would fail.
        if (c.valid) {
            EXPECT_TRUE(std::ranges::any_of(results, [&c](auto& r) { return r.RubyAmount == c.low; }));
            EXPECT_TRUE(std::ranges::any_of(results, [&c](auto& r) { return r.RubyAmount == c.high; }));
        }
    }
}

TEST_F(ChestShopServiceTest, ABadWeightOrPityMakesTheChestInvalid) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<ChestDropRate> drops;
        bool pity;
        bool valid;
    };
    // NaN compares false with everything, so a plain "not above 0" check would let it through; it
    // needs a row of its own. The last row pairs with the one before: rarity 6 spoils the chest at
    // weight 1 but not at weight 0, because a row without weight is skipped.
    const Case cases[] = {
        {"a NaN weight",
         {{ChestDropKind::Ruby, RarityType::Common, 1}, {ChestDropKind::Equipment, {}, nan}},
         false,
         false},
        {"an infinite weight", {{ChestDropKind::Ruby, RarityType::Common, infinity}}, false, false},
        {"pity", {{ChestDropKind::Ruby, RarityType::Common, 1}}, true, false},
        {"only weights of 0", {{ChestDropKind::Ruby, RarityType::Common, 0}}, false, false},
        {"a rarity beyond Mythic", {{ChestDropKind::Equipment, RarityType{6}, 1}}, false, false},
        {"a weight of 0 is ignored",
         {{ChestDropKind::Equipment, RarityType{6}, 0}, {ChestDropKind::Equipment, RarityType::Epic, 1}},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Silver().Drops = c.drops;
        Silver().PityEnabled = c.pity;
        // The validity check and a real open must agree, so each case goes through both.
        EXPECT_EQ(ChestShopService::IsRewardConfigurationValid(KeyType::Silver), c.valid);
        std::vector<ChestOpenResult> results;
        EXPECT_EQ(ChestShopService::TryOpenBatch(KeyType::Silver, ChestPaymentMethod::Free, 1, results),
                  c.valid);
    }
}

// Silver: three ad opens, a cooldown of AdsCooldownHours once they are used.
class ChestAdQuotaTest : public ChestShopServiceTest {
protected:
    ChestAdQuotaTest() {
        Silver().AdsLimit = 3;
        SetNow(engine::DateTime(2026, 3, 10, 20, 0, 0));
    }
    // The provider is static, so it is reset here to keep the fixed time out of later tests.
    ~ChestAdQuotaTest() override { engine::DateTime::SetNowProvider(nullptr, nullptr); }

    // The time is captured by value, so the clock stands still until the next call. With the
    // second callback returning 0, local midnight falls at 00:00 of the times given here.
    void SetNow(engine::DateTime utc) {
        engine::DateTime::SetNowProvider([utc] { return utc.ToTimePoint(); }, [] { return 0; });
    }
    int Remaining() { return ChestShopService::GetRemainingAds(&*DataManager::PlayerData, &Silver()); }
    bool OpenByAd() {
        std::vector<ChestOpenResult> results;
        return ChestShopService::TryOpenBatch(KeyType::Silver, ChestPaymentMethod::RewardedAd, 1, results);
    }
};

TEST_F(ChestAdQuotaTest, OpensLeftRefillAtLocalMidnightUntilTheLimitStartsTheCooldown) {
    ASSERT_TRUE(OpenByAd());
    ASSERT_TRUE(OpenByAd());
    // Two of three opens are used. The limit is not reached, so no cooldown runs and the time
    // until the reset is zero.
    EXPECT_EQ(Remaining(), 1);
    EXPECT_EQ(ChestShopService::GetTimeUntilAdsReset(&*DataManager::PlayerData, &Silver()),
              engine::TimeSpan());
    SetNow(engine::DateTime(2026, 3, 11, 0, 0, 1));
    EXPECT_EQ(Remaining(), 3) << "a local midnight refills a quota not used up";

    // The third open from here uses up the quota and starts a cooldown of 24 hours; the fourth is
    // refused.
    Silver().AdsCooldownHours = 24;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(OpenByAd());
    EXPECT_FALSE(OpenByAd());
    EXPECT_EQ(Remaining(), 0);
    const ChestAdQuotaSaveData* quota =
        ChestShopService::GetQuota(&*DataManager::PlayerData, KeyType::Silver);
    EXPECT_EQ(quota->CooldownStartTimeString, "2026-03-11 00:00:01");
    // Two opens before midnight and three after it; the refused one adds no event.
    EXPECT_EQ(openedCounts_.size(), 5u);
    // The cooldown runs from 00:00:01 to 00:00:01 a day later, so one second is left here. A
    // midnight has passed, but it does not refill a quota that was used up.
    SetNow(engine::DateTime(2026, 3, 12, 0, 0, 0));
    EXPECT_EQ(Remaining(), 0) << "the next day still cools down";
    EXPECT_EQ(ChestShopService::GetTimeUntilAdsReset(&*DataManager::PlayerData, &Silver()),
              engine::TimeSpan::FromSeconds(1));
    // The end itself counts as over: at exactly 24 hours the full quota is back.
    SetNow(engine::DateTime(2026, 3, 12, 0, 0, 1));
    EXPECT_EQ(Remaining(), 3);
}

TEST_F(ChestAdQuotaTest, ACooldownLastsAtLeastOneHour) {
    // A configured 0 is expected to behave just like 1.
    for (int hours : {0, 1}) {
        SCOPED_TRACE(hours);
        Silver().AdsCooldownHours = hours;
        // The second pass sets the clock back from 21:00. The loop below then uses up whatever
        // quota stands, rather than assuming three opens.
        SetNow(engine::DateTime(2026, 3, 10, 20, 0, 0));
        while (Remaining() > 0) ASSERT_TRUE(OpenByAd());
        SetNow(engine::DateTime(2026, 3, 10, 20, 10, 0));
        // Ten minutes into a cooldown of 60 leave 50.
        EXPECT_EQ(ChestShopService::GetTimeUntilAdsReset(&*DataManager::PlayerData, &Silver()),
                  engine::TimeSpan::FromMinutes(50));
        SetNow(engine::DateTime(2026, 3, 10, 20, 59, 59));
        EXPECT_EQ(Remaining(), 0);
        SetNow(engine::DateTime(2026, 3, 10, 21, 0, 0));
        EXPECT_EQ(Remaining(), 3);
    }
}

// A chest table of rubies and equipment; the listener on rubies takes the equipment catalogue away after the
// second result, so the third (equipment) cannot be granted.
TEST_F(ChestShopServiceTest, AGrantFailingPartWayLeavesWalletRubiesAndItemsAsBefore) {
    // Equal weights let both kinds turn up within a few rolls, which the seed search below relies
    // on.
    Silver().Drops = {{ChestDropKind::Ruby, RarityType::Common, 1},
                      {ChestDropKind::Equipment, RarityType::Rare, 1}};
    Give(ResourceTypes::Key, 5, static_cast<int>(KeyType::Silver));
    // A balance other than 0 shows that undoing the batch returns to the earlier amount instead of
    // clearing it.
    Give(ResourceTypes::Ruby, 7);
    PlayerData& player = *DataManager::PlayerData;
    EquipmentService(ConfigHolder::Instance()->EquipmentDatabase)
        .TryGrantAll(&player, {{1, RarityType::Epic, 1}}, failure_);
    // Taken after the keys, the rubies and the first item are in place: this is the state the
    // failed batch must return to.
    const PlayerData before = player;
    // A seed whose five rolls give a ruby second and an equipment third.
    uint64_t seed = 1;
    // The first roll must be a ruby too, because the listener counts ruby changes and acts on the
    // second. With even odds about one seed in eight fits, and the bound of 500 stops the search
    // from running forever.
    for (;; ++seed) {
        ASSERT_LT(seed, 500u);
        engine::Random::Seed(seed);
        std::vector<ChestOpenResult> rolled;
        ASSERT_TRUE(ChestShopService::TryRollRewardChests(KeyType::Silver, 5, rolled));
        if (!rolled[0].IsEquipment() && !rolled[1].IsEquipment() && rolled[2].IsEquipment()) break;
    }
    // The search has already drawn from the generator, so it is seeded again; the batch then
    // repeats the sequence that was found.
    engine::Random::Seed(seed);
    int rubyChanges = 0;
    std::vector<std::shared_ptr<EquipmentConfigSO>> catalogue;
    const auto takeCatalogue = engine::Action::Closure([&] {
        if (++rubyChanges != 2) return;
        EquipmentDatabaseSO& database = *ConfigHolder::Instance()->EquipmentDatabase;
        // The configurations move into the local list, which keeps them alive while the database
        // is left with none. Initialize then runs again on the emptied database.
        catalogue = std::exchange(database.equipmentConfigs, {});
        database.Initialize();
    });
    GameEventBus::OnRubyChange += takeCatalogue;
    std::vector<ChestOpenResult> results;
    EXPECT_FALSE(ChestShopService::TryOpenBatch(KeyType::Silver, ChestPaymentMethod::Key, 5, results));
    // Removed before the locals it captures by reference go out of scope.
    GameEventBus::OnRubyChange -= takeCatalogue;
    // Two grants and no third change: taking the rubies back raises no ruby event while the
    // listener is attached.
    EXPECT_EQ(rubyChanges, 2);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(player.GameResources, before.GameResources) << "keys refunded, rubies as before";
    EXPECT_EQ(player.EquipmentOwnedList, before.EquipmentOwnedList);
    EXPECT_EQ(player.NextEquipmentOwnerId, before.NextEquipmentOwnerId);
    EXPECT_TRUE(openedCounts_.empty());
    SaveFileWriter::Shared().Drain();
    const auto saved = SavedRecord();
    // One item was owned before the batch, so a record may hold that one but no more.
    EXPECT_TRUE(!saved || saved->EquipmentOwnedList->size() <= 1u) << "nothing saved for the failed batch";
}

}  // namespace
}  // namespace game
