// The daily gift popup on its shipped template over the real reward path, on a clock the test sets: two
// authored weeks whose day d gives 10 * d gems, and day 7 three rewards.
#include "screens/daily_gift/ui_popup_daily_gift.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "core/pool/pool_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "screens/common/ui_popup_reward_layer.h"
#include "support/shipped_layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr int kFrames = 3;

RewardItemPtr Reward(RewardType type, int quantity, RarityType rarity = RarityType::Common) {
    return std::make_shared<RewardItem>(
        RewardItem{type, type == RewardType::Equipment ? 1001 : 0, quantity, rarity});
}

std::shared_ptr<DailyGiftConfigSO> TwoWeeks() {
    auto config = std::make_shared<DailyGiftConfigSO>();
    for (int week = 0; week < 2; ++week) {
        WeeklyReward weekly{week, {}};
        for (int day = 1; day <= 7; ++day) {
            DailyReward daily{day, {Reward(RewardType::Gem, 10 * day)}};
            if (day == 7) {
                daily.RewardItems.push_back(Reward(RewardType::Gold, 100));
                daily.RewardItems.push_back(Reward(RewardType::Energy, 5));
            }
            weekly.DailyRewards.push_back(daily);
        }
        config->weeklyRewards.push_back(weekly);
    }
    return config;
}

class UIPopupDailyGiftTest : public ::testing::Test {
protected:
    UIPopupDailyGiftTest() {
        engine::DateTime::SetNowProvider([this] { return now.ToTimePoint(); }, [] { return 0; });
        engine::Screen::SetResolution(1080, 1920);
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        engine::GameObject* configObject = engine::GameObject::Create("config");
        config = configObject->AddComponent<ConfigHolder>();
        config->DailyGiftConfigSO = TwoWeeks();
        engine::Localization::Main().SetTerm("en", "ui_day", "Day ");
        engine::GameObject::Create("pools")->AddComponent<PoolManager>();
        engine::GameObject* layerObject = engine::GameObject::Create("layers");
        layerObject->AddComponent<engine::CanvasGroup>();
        layers = layerObject->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        layers->layerReferenceSO = std::make_shared<testing::ShippedLayerCatalogue>(
            std::initializer_list<LayerType>{LayerType::PopupDailyGift, LayerType::PopupRewardLayer});
    }
    ~UIPopupDailyGiftTest() override { DataManager::PlayerData.reset(); }

    UIPopupDailyGift* Open() {
        layers->ShowPopupDailyGift();
        host.Step(kFrames);
        return dynamic_cast<UIPopupDailyGift*>(layers->GetLayerBase(LayerType::PopupDailyGift));
    }
    // Presses the reward popup's claim, whose close runs the claim's completion.
    void CloseRewardPopup() {
        ASSERT_TRUE(layers->IsTopLayer(LayerType::PopupRewardLayer));
        auto* rewards = dynamic_cast<UIPopupRewardLayer*>(layers->GetLayerBase(LayerType::PopupRewardLayer));
        ASSERT_TRUE(rewards != nullptr && !rewards->closeButtons.empty());
        rewards->closeButtons.back()->Press();
        host.Step(120);
    }
    static int Gems() { return DataManager::GetResourceAmount(ResourceTypes::Gem); }
    static DailyGiftSaveData& Record() { return *DataManager::PlayerData->DailyGiftData; }
    static bool Shown(const engine::ObjectLink<engine::Button>& button) {
        return button && button->gameObject()->activeSelf();
    }
    static bool Shown(const engine::ObjectLink<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // The cell's background wears the colour of today's state.
    static bool ShowsToday(const UIDailyGiftItem& cell) {
        const ImageStateHandle& background = *cell.bgImage.Get();
        for (const ImageStateData& state : background.imageStateDataList) {
            if (state.Index == UIDailyGiftItem::kTodayState) return background.image->color() == state.Color;
        }
        return false;
    }

    engine::TestHost host;
    engine::DateTime now{2027, 1, 5, 10, 0, 0};
    ConfigHolder* config = nullptr;
    LayerManager* layers = nullptr;
};

// The first opening creates the record and offers day 1 at once; the claim grants it, stamps the time,
// marks the day and counts down to the same time the next day.
TEST_F(UIPopupDailyGiftTest, TheFirstClaimIsOpenAtOnceAndTheNextIsDueTwentyFourHoursLater) {
    ASSERT_FALSE(DataManager::PlayerData->DailyGiftData.has_value());
    UIPopupDailyGift* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(DataManager::PlayerData->DailyGiftData.has_value());
    EXPECT_EQ(Record(), (DailyGiftSaveData{0, 1, 0, ""}));
    EXPECT_TRUE(popup->claimable());
    EXPECT_EQ(popup->cooldownText->text(), "Ready!");
    EXPECT_TRUE(Shown(popup->claimButton) && Shown(popup->adsX2RewardButton));
    EXPECT_FALSE(Shown(popup->comebackButton));
    ASSERT_EQ(popup->dailyGiftItemList.size(), 7u);
    EXPECT_EQ(popup->dailyGiftItemList[2]->dayTitle->text(), "Day 3");

    const int gems = Gems();
    popup->claimButton->Press();
    host.Step(kFrames);
    EXPECT_EQ(Gems(), gems + 10);
    EXPECT_EQ(Record(), (DailyGiftSaveData{0, 1, 1, "2027-01-05 10:00:00"}));
    CloseRewardPopup();
    EXPECT_FALSE(popup->claimable());
    EXPECT_FALSE(Shown(popup->claimButton) || Shown(popup->adsX2RewardButton));
    EXPECT_TRUE(Shown(popup->comebackButton));
    EXPECT_TRUE(Shown(popup->dailyGiftItemList[0]->claimedGO));
    EXPECT_FALSE(Shown(popup->dailyGiftItemList[1]->claimedGO));
    EXPECT_EQ(popup->GetNextClaimTime(), engine::DateTime(2027, 1, 6, 10, 0, 0));
    EXPECT_EQ(popup->cooldownText->text(), "1:00:00:00") << "the countdown, once the popup is shown again";
}

// A second tap, a tap on the popup under the reward popup and an ad reward after a plain claim give one
// grant.
TEST_F(UIPopupDailyGiftTest, EveryLateOrRepeatedClaimAfterTheFirstGrantsNothing) {
    UIPopupDailyGift* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int gems = Gems();
    popup->OnClaimButtonClicked();
    popup->OnClaimButtonClicked();
    EXPECT_FALSE(popup->claimable()) << "off before the reward popup closes";
    EXPECT_FALSE(Shown(popup->claimButton) || Shown(popup->adsX2RewardButton));
    host.Step(kFrames);
    popup->ProcessClaim(1);
    popup->OnAdsX2Rewarded();
    host.Step(kFrames);
    EXPECT_EQ(Gems(), gems + 10);
    CloseRewardPopup();
    popup->ProcessClaim(1);
    EXPECT_EQ(Gems(), gems + 10);
    EXPECT_EQ(Record().DayClaimed, 1);
}

// The doubled claim gives twice each configured reward, of its configured kind and rarity.
TEST_F(UIPopupDailyGiftTest, TheAdDoublesTheDaysRewards) {
    config->DailyGiftConfigSO->weeklyRewards[0].DailyRewards[0].RewardItems = {Reward(RewardType::Gem, 50)};
    config->DailyGiftConfigSO->ResetCache();
    UIPopupDailyGift* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int gems = Gems();
    popup->OnAdsX2Rewarded();
    host.Step(kFrames);
    EXPECT_EQ(Gems(), gems + 100);
    EXPECT_EQ(Record().DayClaimed, 1);
}

// Day 7 shows reward, plus, reward, plus, reward and leaves every cell of days 1 to 6 without today's
// background; on day 3 only the third cell carries it. The days already taken carry their mark.
TEST_F(UIPopupDailyGiftTest, TheCellsShowTodayTheDaysTakenAndDaySevensRewardsWithPlusSigns) {
    for (int day : {3, 7}) {
        SCOPED_TRACE(day);
        DataManager::PlayerData->DailyGiftData = DailyGiftSaveData{0, day, day - 1, "2027-01-04 09:00:00"};
        UIPopupDailyGift* popup = Open();
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < 6; ++i) {
            const UIDailyGiftItem& cell = *popup->dailyGiftItemList[static_cast<size_t>(i)].Get();
            EXPECT_EQ(ShowsToday(cell), i + 1 == day) << "cell " << i + 1;
            EXPECT_EQ(Shown(cell.claimedGO), i + 1 < day) << "cell " << i + 1;
        }
        const UIDailyGiftItem& seventh = *popup->dailyGiftItemList[6].Get();
        std::vector<std::string> order;
        for (int i = 0; i < seventh.rewardItemParent->childCount(); ++i) {
            engine::GameObject* child = seventh.rewardItemParent->GetChild(i)->gameObject();
            if (!child->activeSelf()) continue;
            order.push_back(child->GetComponent<UIRewardItem>() != nullptr ? "reward" : "plus");
        }
        EXPECT_EQ(order, (std::vector<std::string>{"reward", "plus", "reward", "plus", "reward"}));
        layers->CloseLastLayerGroup();
        host.Step(kFrames);
    }
}

// A clock set back a day after a claim opens nothing; back at the claim's time the next day, day 2 opens.
TEST_F(UIPopupDailyGiftTest, AClockSetBackOpensNothing) {
    DataManager::PlayerData->DailyGiftData = DailyGiftSaveData{0, 2, 2, "2027-01-06 10:00:00"};
    now = engine::DateTime(2027, 1, 5, 12, 0, 0);
    UIPopupDailyGift* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->claimable());
    EXPECT_EQ(Record().DayProcess, 2);
    const int gems = Gems();
    popup->ProcessClaim(1);
    EXPECT_EQ(Gems(), gems);
    layers->CloseLastLayerGroup();
    host.Step(kFrames);

    now = engine::DateTime(2027, 1, 7, 10, 0, 0);
    popup = Open();
    EXPECT_TRUE(popup->claimable());
    EXPECT_EQ(Record(), (DailyGiftSaveData{0, 3, 2, "2027-01-06 10:00:00"}));
}

// The countdown reaching the due time while the popup is fully shown opens the gift.
TEST_F(UIPopupDailyGiftTest, TheCountdownOpensTheGiftWhenItIsDue) {
    DataManager::PlayerData->DailyGiftData = DailyGiftSaveData{0, 1, 1, "2027-01-04 10:00:05"};
    UIPopupDailyGift* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->claimable());
    EXPECT_EQ(popup->cooldownText->text(), "00:05");
    now = now + engine::TimeSpan::FromSeconds(5);
    host.Step(90);
    EXPECT_TRUE(popup->claimable());
    EXPECT_TRUE(Shown(popup->claimButton));
    EXPECT_EQ(Record().DayProcess, 2);
}

}  // namespace
}  // namespace game
