/*
 * Checks the shop's free gem and energy rows, which pay out by a daily claim (gems only) or by
 * rewarded ads under a quota. Claim dates, ad counts and cool-down starts live in the player's
 * record, and the tests write them there or move the host's clock to reach a given state. The
 * static queries are tested on the record alone; the row tests build a row with MakeRow and press
 * its buttons. An ad takes several frames, so those tests step the host until the row no longer
 * has one in flight.
 */
#include "screens/shop/shop_free_reward_packs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "config/config_holder.h"
#include "config/economy/free_reward_configs.h"
#include "config/economy/heart_config_so.h"
#include "core/text/text_utility.h"
#include "core/time/game_time_manager.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "offers/energy/heart_system.h"
#include "services/ad_manager_scene.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The start of the test clock; the cases give their times as offsets from it.
constexpr auto kNewYear = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};

// A gem row (or energy row) of buttons and texts over a record; 20 free gems a day, 10 per ad, two ads per
// quota and a cool-down of 0 hours (which acts as one). The clock reads 2026-01-01 00:00, local = UTC.
class ShopFreeRewardPacksTest : public ::testing::Test {
protected:
    // The time manager and the configuration come first, since the rows and the static queries
    // read the clock and the amounts through them.
    ShopFreeRewardPacksTest() {
        engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->FreeGemConfigSO = std::make_shared<FreeGemConfigSO>(FreeGemConfigSO{
            .FreeGemAmount = 20, .AdsGemAmount = 10, .AdsLimitPerDay = 2, .AdsCooldownHours = 0});
        DataManager::PlayerData.emplace();
    }
    ~ShopFreeRewardPacksTest() override { DataManager::PlayerData.reset(); }

    template <class T>
    T* Child(engine::GameObject& parent, const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetParent(&parent, false);
        return object->AddComponent<T>();
    }
    // Links everything while the object is inactive, then activates it and steps a frame, so the
    // row is returned already showing its state. Whatever decides that state, such as the claim
    // date, must be written to the record before this call.
    ShopFreeRewardPacks& MakeRow(RewardType type) {
        engine::GameObject* object = engine::GameObject::Create("row");
        object->SetActive(false);
        auto* row = object->AddComponent<ShopFreeRewardPacks>();
        row->rewardType = type;
        row->claimButton = Child<engine::Button>(*object, "claim");
        row->adsButton = Child<engine::Button>(*object, "ads");
        row->amountText = Child<engine::Text>(*object, "amount");
        row->headlineText = Child<engine::Text>(*object, "headline");
        row->adsRemainText = Child<engine::Text>(*object, "remain");
        engine::GameObject* group = engine::GameObject::Create("group");
        group->SetParent(object, false);
        row->adsRemainGroup = group;
        engine::GameObject* badge = engine::GameObject::Create("badge");
        badge->SetParent(object, false);
        row->freeClaimNotify = badge;
        object->SetActive(true);
        host.Step();
        return *row;
    }
    static int Gems() { return DataManager::GetResourceAmount(ResourceTypes::Gem); }
    static bool Shown(const engine::ObjectLink<engine::Button>& button) {
        return button->gameObject()->activeSelf();
    }
    void SetClock(std::chrono::system_clock::time_point utc) { host.clock().Set(utc); }

    engine::TestHost host;
    ConfigHolder* holder = nullptr;
};

TEST_F(ShopFreeRewardPacksTest, TheFreeGemIsClaimableOnceADateAndADateAheadOfTodayCountsAsToday) {
    struct Case {
        std::optional<std::string> claimed;
        bool claimable;
    };
    // No date and an unreadable one both count as never claimed. A date before today allows a
    // claim, today's doesn't, and a later one is treated like today's, so a clock that was set
    // back can't open a second claim.
    const Case cases[] = {{std::nullopt, true},
                          {std::string("soon"), true},
                          {std::string("2025-12-31"), true},
                          {std::string("2026-01-01"), false},
                          {std::string("2026-01-02"), false}};
    for (const Case& c : cases) {
        DataManager::PlayerData->GemFreeClaimDateString = c.claimed;
        EXPECT_EQ(ShopFreeRewardPacks::CanClaimFreeGem(), c.claimable) << c.claimed.value_or("none");
    }
    holder->FreeGemConfigSO.reset();
    DataManager::PlayerData->GemFreeClaimDateString.reset();
    EXPECT_FALSE(ShopFreeRewardPacks::CanClaimFreeGem()) << "no configuration";
}

TEST_F(ShopFreeRewardPacksTest, AFreeGemClaimWritesTheDateThenGrantsOnceAndASetBackClockGivesNoSecond) {
    ShopFreeRewardPacks& row = MakeRow(RewardType::Gem);
    EXPECT_TRUE(Shown(row.claimButton));
    EXPECT_FALSE(Shown(row.adsButton));
    EXPECT_TRUE(row.freeClaimNotify->activeSelf());
    EXPECT_EQ(row.amountText->text(), "+20");
    int raised = 0;
    // The event is static and the closure refers to the local `raised`, which is why the test ends
    // by clearing it.
    ShopFreeRewardPacks::OnGemRewardAvailabilityChanged += engine::Action::Closure([&raised] { ++raised; });

    row.claimButton->onClick().Invoke();
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(DataManager::PlayerData->GemFreeClaimDateString, "2026-01-01");
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Shown(row.claimButton));
    EXPECT_TRUE(Shown(row.adsButton));
    EXPECT_FALSE(row.freeClaimNotify->activeSelf());
    EXPECT_EQ(row.amountText->text(), "+10");
    // The claim button is hidden, so the handler is called directly and must refuse by the saved
    // date.
    row.OnClaimClicked();
    EXPECT_EQ(Gems(), 20) << "a second press the same day";

    // Noon on 2025-12-31. The saved 2026-01-01 now lies ahead of today and still blocks the claim.
    SetClock(kNewYear - 12h);
    row.OnClaimClicked();
    EXPECT_EQ(Gems(), 20) << "the clock set back to the day before the claim";
    EXPECT_EQ(DataManager::PlayerData->GemFreeClaimDateString, "2026-01-01") << "the claim keeps its date";
    SetClock(kNewYear + 24h);
    row.OnClaimClicked();
    // 20 from each of the two successful claims; the two refused presses raised no event either.
    EXPECT_EQ(Gems(), 40) << "the next day";
    EXPECT_EQ(raised, 2);
    ShopFreeRewardPacks::OnGemRewardAvailabilityChanged.Clear();
}

// The quota restarts on a new date only while no cool-down runs; a running one holds it past midnight.
TEST_F(ShopFreeRewardPacksTest, TheGemAdQuotaRestartsOnANewDateOrAfterItsCooldownOnly) {
    PlayerData& record = *DataManager::PlayerData;
    struct Case {
        const char* name;
        std::chrono::system_clock::time_point now;
        const char* cooldownStart;
        int remaining;
        engine::TimeSpan untilReset;
    };
    // The first case waits for midnight: 24 hours less 10 leaves 14. A cool-down begun at 23:30
    // lasts an hour, so at 00:10 it has 20 minutes left despite the new date, and at 00:30 it is
    // over. A start that can't be read counts as run out, so the quota returns even on the same
    // date.
    const Case cases[] = {
        {"the same date, no cool-down", kNewYear + 10h, "", 0, engine::TimeSpan::FromHours(14)},
        {"a new date, no cool-down", kNewYear + 24h, "", 2, engine::TimeSpan()},
        {"a new date, the cool-down running", kNewYear + 24h + 10min, "2026-01-01 23:30:00", 0,
         engine::TimeSpan::FromMinutes(20)},
        {"the cool-down of at least an hour run out", kNewYear + 24h + 30min, "2026-01-01 23:30:00", 2,
         engine::TimeSpan()},
        {"an unreadable start", kNewYear + 1h, "soon", 2, engine::TimeSpan()},
    };
    for (const Case& c : cases) {
        SetClock(c.now);
        // Written anew for each case, because the queries below may change the record.
        record.GemRewardedAdCount = 2;
        record.GemRewardedAdDateString = "2026-01-01";
        record.GemRewardedAdCooldownStartTimeString = c.cooldownStart;
        EXPECT_EQ(ShopFreeRewardPacks::GetRemainingGemAds(), c.remaining) << c.name;
        EXPECT_EQ(ShopFreeRewardPacks::GetTimeUntilGemAdsReset(record, *holder->FreeGemConfigSO),
                  c.untilReset)
            << c.name;
        // The queries don't just report: once the quota restarts, the record itself has its count
        // back at 0 and its cool-down start removed.
        if (c.remaining == 2) {
            EXPECT_EQ(record.GemRewardedAdCount, 0) << c.name;
            EXPECT_EQ(record.GemRewardedAdCooldownStartTimeString, "") << c.name;
        }
    }
}

TEST_F(ShopFreeRewardPacksTest, GemAdsGrantUpToTheQuotaThenTheButtonWaitsForTheCooldown) {
    testing::QuickRewardedAds ads;
    ASSERT_TRUE(ads.Loaded(host));
    // With today's free gem already claimed, the row offers the ad button from the start.
    DataManager::PlayerData->GemFreeClaimDateString = "2026-01-01";
    ShopFreeRewardPacks& row = MakeRow(RewardType::Gem);
    ASSERT_TRUE(row.adsButton->interactable());
    EXPECT_TRUE(row.adsRemainGroup->activeSelf());
    EXPECT_EQ(row.adsRemainText->text(), "2");
    for (int grant = 1; grant <= 2; ++grant) {
        // Waits for a video on each turn, since the row can't show an ad before one is loaded.
        ASSERT_TRUE(ads.Loaded(host));
        row.adsButton->onClick().Invoke();
        EXPECT_TRUE(row.adInFlight());
        EXPECT_FALSE(row.adsButton->interactable()) << "one ad at a time";
        // The row holds its ad in flight until the ad has finished, so the balance is read after
        // that. The first turn gives 10 gems, the second 20.
        ASSERT_TRUE(host.StepUntil([&row] { return !row.adInFlight(); }, 120));
        EXPECT_EQ(Gems(), 10 * grant);
        EXPECT_EQ(DataManager::PlayerData->GemRewardedAdCount, grant);
    }
    // The first 16 characters end at the minute. The seconds are left out because playing the ads
    // takes frames on the same clock.
    EXPECT_EQ(DataManager::PlayerData->GemRewardedAdCooldownStartTimeString.value_or("").substr(0, 16),
              "2026-01-01 00:00")
        << "the grant that reaches the limit starts the cool-down";
    EXPECT_FALSE(row.adsButton->interactable());
    EXPECT_EQ(row.adsButton->disabledColor(), ShopFreeRewardPacks::DisabledAdsButtonColor);
    EXPECT_FALSE(row.adsRemainGroup->activeSelf());
    EXPECT_NE(row.headlineText->text(), TextUtility::GetI2("ui_shop_free_gem_des")) << "the wait is shown";
    // The count of calls so far is compared below, to show that the press asked the ad service for
    // nothing more.
    const size_t calls = ads.ads->Calls().size();
    row.OnAdsClicked();
    EXPECT_FALSE(row.adInFlight()) << "the used-up quota shows its wait instead of an ad";
    EXPECT_EQ(ads.ads->Calls().size(), calls);
}

TEST_F(ShopFreeRewardPacksTest, AnAdThatCannotShowOrARewardAfterTheCloseGrantsNothing) {
    testing::QuickRewardedAds ads;
    DataManager::PlayerData->GemFreeClaimDateString = "2026-01-01";
    ShopFreeRewardPacks& row = MakeRow(RewardType::Gem);
    // Pressed without waiting for a video, so the row must let go of the request at once and keep
    // its button usable.
    row.OnAdsClicked();
    EXPECT_FALSE(row.adInFlight()) << "no video loaded yet";
    EXPECT_TRUE(row.adsButton->interactable());

    ASSERT_TRUE(ads.Loaded(host));
    row.OnAdsClicked();
    ASSERT_TRUE(row.adInFlight());
    // Closing first ends the wait for a reward, so the reward call after it has no ad to belong
    // to.
    row.OnVideoClosed();
    row.OnGemVideoRewarded();
    // Leaves time for the real ad to finish as well; nothing it reports may grant gems.
    host.Step(60);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(DataManager::PlayerData->GemRewardedAdCount, 0);
    EXPECT_FALSE(row.adInFlight());
}

// Energy unlocks with the shop (five completed runs); 5 energy per ad, one ad per quota.
TEST_F(ShopFreeRewardPacksTest, TheEnergyRowGrantsEnergyByAdUnderTheEnergyQuotaAndHidesWhileLocked) {
    testing::QuickRewardedAds ads;
    // The heart system holds the energy amount and limit, so it is set up before the row that
    // shows them.
    auto* hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
    hearts->HeartConfig = std::make_shared<HeartConfigSO>();
    hearts->HeartConfig->RewardedEnergyAmount = 5;
    hearts->HeartConfig->RewardedEnergyDailyLimit = 1;
    ShopFreeRewardPacks& row = MakeRow(RewardType::Energy);
    EXPECT_FALSE(row.gameObject()->activeSelf()) << "energy is locked";

    DataManager::PlayerData->CompletedRunCount = 5;
    // This notice brings the row back with no frame in between, so whatever listens for it has to
    // stay subscribed while the row's object is inactive.
    DataManager::NotifyHeartDataChanged();
    ASSERT_TRUE(row.gameObject()->activeSelf());
    EXPECT_FALSE(Shown(row.claimButton));
    EXPECT_TRUE(Shown(row.adsButton));
    EXPECT_EQ(row.amountText->text(), "+5");
    ASSERT_TRUE(ads.Loaded(host));
    // The energy held at the start isn't fixed here, so the grant is checked as a difference.
    const int before = DataManager::PlayerData->CurrentHeart;
    row.adsButton->onClick().Invoke();
    ASSERT_TRUE(host.StepUntil([&row] { return !row.adInFlight(); }, 120));
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, before + 5);
    EXPECT_EQ(DataManager::PlayerData->EnergyRewardedAdCount, 1);
    EXPECT_FALSE(hearts->CanClaimRewardedEnergy());
    // The button is read a frame later, once the row has had a chance to follow the used-up quota.
    host.Step();
    EXPECT_FALSE(row.adsButton->interactable());
    // The heart system refuses by itself too, and a refused claim leaves the energy as it was.
    EXPECT_FALSE(hearts->TryClaimRewardedEnergy());
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, before + 5);
}

// Needs no fixture, because the format depends on the span alone.
TEST(ShopFreeRewardPacksFormatTest, DurationsShowWholeHoursBeyondADay) {
    struct Case {
        engine::TimeSpan span;
        const char* text;
    };
    // 3723 seconds are 3600 + 2 × 60 + 3, or 01:02:03. 100 hours are not split into days, and a
    // negative span shows as zero.
    const Case cases[] = {{engine::TimeSpan(), "00:00:00"},
                          {engine::TimeSpan::FromMinutes(50), "00:50:00"},
                          {engine::TimeSpan::FromSeconds(3723), "01:02:03"},
                          {engine::TimeSpan::FromHours(100), "100:00:00"},
                          {engine::TimeSpan::FromHours(-2), "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(ShopFreeRewardPacks::FormatDuration(c.span), c.text);
}

}  // namespace
}  // namespace game
