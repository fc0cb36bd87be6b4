/*
 * Checks what a change of balance sets off besides the new amount: a notification, an analytics
 * user property, a property of the offline analytics SDK and, for spent gems, a carnival report.
 * The fixture writes each notification by name into one list and starts the SDK before a test body
 * runs. A table covers the resource types with one expected outcome each, and the other tests take
 * up silent changes, ids, lower limits and an absent record.
 */
#include <gtest/gtest.h>

#include "analytics_sdk/tallybin_manager.h"
#include "analytics_sdk/tallybin_offline_sdk.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/economy/economy_fixture.h"

namespace game {
namespace {

// One row gives the expected side effects of a single gain. analyticsName is also the prefix of
// the user property, as in "gold_balance", and the name of the generated test.
struct ResourceCase {
    ResourceTypes type;
    const char* notification;  // nullptr: none
    const char* analyticsName;
    bool updatesSdkCoin;
    bool tracked = true;  // its balance is a user property
};

class ResourceChangeTest : public testing::EconomyTest, public ::testing::WithParamInterface<ResourceCase> {
protected:
    ResourceChangeTest() {
        Watch(GameEventBus::OnGoldChange, "Gold");
        Watch(GameEventBus::OnGemChange, "Gem");
        Watch(GameEventBus::OnRubyChange, "Ruby");
        Watch(GameEventBus::OnDiamondChange, "Diamond");
        Watch(GameEventBus::OnFoodChange, "Food");
        // Eggs are announced through EventManager and not through GameEventBus, so this handler is
        // registered, and later cleared, on its own.
        EventManager::Register(EventName::EggChange,
                               engine::Action::Closure([this] { raised_.push_back("Egg"); }));
        sdk_ = engine::GameObject::Create("sdk")->AddComponent<TallybinManager>();
        testing::StartOfflineTallybin(*sdk_);
        // The SDK needs these frames to come up; only then do its common properties hold their
        // defaults.
        host_.Step(testing::kTallybinStartFrames);
    }
    ~ResourceChangeTest() override {
        // The events are static and their handlers capture this, so they are emptied before the
        // fixture is gone.
        for (auto* event :
             {&GameEventBus::OnGoldChange, &GameEventBus::OnGemChange, &GameEventBus::OnRubyChange,
              &GameEventBus::OnDiamondChange, &GameEventBus::OnFoodChange}) {
            event->Clear();
        }
        EventManager::Clear(EventName::EggChange);
    }

    // The SDK's common property; a text saying so when it is not set.
    static AnalyticsValue SdkProperty(std::string_view key) {
        const AnalyticsValue* value = testing::TallybinCommonProperty(key);
        return value ? *value : AnalyticsValue(std::string("<unset>"));
    }
    // The name is kept as a bare pointer, so it has to outlive the handler; the callers pass
    // string literals.
    void Watch(GameEventBus::Event& event, const char* name) {
        event += engine::Action::Closure([this, name] { raised_.push_back(name); });
    }

    std::vector<std::string> raised_;
    // The game object created in the constructor holds this component; the fixture only borrows
    // it.
    TallybinManager* sdk_ = nullptr;
};

TEST_P(ResourceChangeTest, RaisesItsNotificationReportsItsBalanceAndOnlyGoldReachesTheSdk) {
    const ResourceCase& c = GetParam();
    DataManager::ChangeResource(c.type, 7, ActiveEvent::Yes, IsSave::No, 0);

    std::vector<std::string> expected;
    if (c.notification) expected.push_back(c.notification);
    // Comparing the whole list also rules out a second notification or one for another resource.
    EXPECT_EQ(raised_, expected);
    // An untracked type must leave no property at all, which is not the same as reporting 0.
    EXPECT_EQ(LastUserProperty(std::string(c.analyticsName) + "_balance"),
              c.tracked ? std::optional<std::string>("7") : std::nullopt);
    // The defaults set 0 at the start; only a gold change reaches the SDK.
    EXPECT_EQ(SdkProperty("balance_coin_n"), AnalyticsValue(int64_t{c.updatesSdkCoin ? 7 : 0}));
}

INSTANTIATE_TEST_SUITE_P(EveryType, ResourceChangeTest,
                         ::testing::Values(ResourceCase{ResourceTypes::Gold, "Gold", "gold", true},
                                           ResourceCase{ResourceTypes::Gem, "Gem", "gem", false},
                                           ResourceCase{ResourceTypes::Ruby, "Ruby", "ruby", false},
                                           ResourceCase{ResourceTypes::Diamond, "Diamond", "diamond", false},
                                           ResourceCase{ResourceTypes::Egg, "Egg", "egg", false},
                                           ResourceCase{ResourceTypes::Food, "Food", "food", false},
                                           ResourceCase{ResourceTypes::Sun, nullptr, "sun", false, false},
                                           ResourceCase{ResourceTypes::Key, nullptr, "key", false, false}),
                         [](const auto& row) { return std::string(row.param.analyticsName); });

TEST_F(ResourceChangeTest, KeyOfAnotherIdChangesOnlyItsOwnBalance) {
    // The last argument picks the key's id. Amounts of 3 and 1 differ so that a mix-up of the two
    // balances would show.
    DataManager::ChangeResource(ResourceTypes::Key, 3, ActiveEvent::Yes, IsSave::No, 0);
    DataManager::ChangeResource(ResourceTypes::Key, 1, ActiveEvent::Yes, IsSave::No, 1);
    EXPECT_TRUE(raised_.empty());
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Key, 0), 3);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Key, 1), 1);
}

TEST_F(ResourceChangeTest, OnlySpentGemsReachTheCarnival) {
    std::vector<std::pair<CarnivalTaskType, int>> reports;
    CarnivalRuntime::Bridge = [&](CarnivalTaskType type, int amount) { reports.emplace_back(type, amount); };
    // The gains of 100 and 30 report nothing, nor does the gold spent; only the gem change of -30
    // does, and it arrives as a positive 30.
    DataManager::ChangeResource(ResourceTypes::Gem, 100, ActiveEvent::No, IsSave::No, 0);
    DataManager::ChangeResource(ResourceTypes::Gem, 30, ActiveEvent::No, IsSave::No, 0);
    DataManager::ChangeResource(ResourceTypes::Gem, -30, ActiveEvent::No, IsSave::No, 0);
    DataManager::ChangeResource(ResourceTypes::Gold, -30, ActiveEvent::No, IsSave::No, 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(CarnivalTaskType::SpendGems, 30));
}

TEST_F(ResourceChangeTest, GoldWithoutNotificationStillUpdatesTheSdkAndStageResetEmptiesIt) {
    DataManager::ChangeGold(40, ActiveEvent::No, IsSave::No);
    // ActiveEvent::No silences the notification only; the SDK property follows the balance
    // regardless.
    EXPECT_TRUE(raised_.empty());
    EXPECT_EQ(SdkProperty("balance_coin_n"), AnalyticsValue(int64_t{40}));
    DataManager::ResetStageGold(ActiveEvent::Yes, IsSave::No);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 0);
    EXPECT_EQ(SdkProperty("balance_coin_n"), AnalyticsValue(int64_t{0}));
    // One entry is left in the list, and it comes from the reset, which was allowed to notify.
    EXPECT_EQ(raised_, std::vector<std::string>{"Gold"});
}

TEST_F(ResourceChangeTest, SampleBoosterNeverGoesBelowZeroAndReportsItsStock) {
    // The booster data is absent at first, so the change has to create it before it can count.
    DataManager::PlayerData->BoosterData.reset();
    DataManager::ChangeBooster(RewardType::SampleBooster, 2, ActiveEvent::No, IsSave::No);
    EXPECT_EQ(SdkProperty("balance_sample_n"), AnalyticsValue(int64_t{2}));
    // 2 - 5 would be -3; the stock stops at 0, and the SDK is given that limited value.
    DataManager::ChangeBooster(RewardType::SampleBooster, -5, ActiveEvent::No, IsSave::No);
    EXPECT_EQ(DataManager::PlayerData->BoosterData->SampleBooster, 0);
    EXPECT_EQ(SdkProperty("balance_sample_n"), AnalyticsValue(int64_t{0}));
}

TEST_F(ResourceChangeTest, WithoutARecordNothingChangesOrIsRaised) {
    // With the record gone, a change is ignored even though it asks for both a notification and a
    // save, and reading a balance gives 0.
    DataManager::PlayerData.reset();
    DataManager::ChangeResource(ResourceTypes::Gem, 5, ActiveEvent::Yes, IsSave::Yes, 0);
    EXPECT_TRUE(raised_.empty());
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 0);
}

}  // namespace
}  // namespace game
