// A pack view's countdown to the end of the pack's time limit, then its last chance.
#include "shop/offers/pack_time_counter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "shop/offers/offer_pack_fixture.h"
#include "shop/offers/offer_pack_manager.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// PassSeconds steps this many frames after every clock jump, however long the jump, so the counter
// has a full second of frames in which to notice the new time.
constexpr int kFramesPerSecond = 60;
constexpr const char* kLastChance = "ui_lastchance";
// With the clock at 2026-01-01 00:00:00, a start that leaves the day one minute to run.
constexpr const char* kMinuteLeft = "2025-12-31 00:01:00";

// The starter pack with the default condition in the main menu, and a counter on it.
class PackTimeCounterTest : public ::testing::Test {
protected:
    // Sets up everything the counter reads: player data, a product for the pack's category, the
    // main menu state and the pack's condition.
    PackTimeCounterTest() {
        DataManager::PlayerData.emplace();
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            return testing::CatalogueEntry(category, "starter", IAPProductType::StarterPack);
        };
        engine::GameObject* root = engine::GameObject::Create("root");
        root->AddComponent<GameStateManager>()->SetGameState(GameState::MainMenu);
        auto* offers = root->AddComponent<OfferPackManager>();
        offers->offerPackSO = std::make_shared<OfferPackSO>();
        OfferPackData pack;
        pack.iapCategory = IAPCategory::StarterPack;
        // The last number is the time limit in minutes, 1440 or 24 hours. A start of 2025-12-31
        // 00:01:00 therefore runs out at 2026-01-01 00:01:00, one minute after the host's clock
        // begins.
        pack.condition = OfferPackCondition(AppearPlaceType::MainMenu, 1, 1, 1440);
        offers->offerPackSO->offerPacks.push_back(pack);
    }
    // The product lookup and the player data are static and would otherwise carry over into the
    // next test.
    ~PackTimeCounterTest() override {
        GameEventBus::GetIAPProductByCategory = {};
        DataManager::PlayerData.reset();
    }

    // A pack without history has no record to write to, so the setter makes one first and its
    // start is then replaced. Call this before MakeCounter, because the counter reads the start as
    // it wakes.
    static void StoreStart(const std::string& start) {
        DataManager::SetPackCooldownStartTime(IAPCategory::StarterPack);
        DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack)->CooldownStartTime = start;
    }
    // Made asleep, wired, then woken: its creation and start run with the fields set.
    PackTimeCounter* MakeCounter(float alpha = 1) {
        engine::GameObject* view = engine::GameObject::Create("view");
        view->SetActive(false);
        auto* group = view->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(alpha);
        engine::GameObject* label = engine::GameObject::Create("label");
        label->transform()->SetParent(view->transform(), false);
        text = label->AddComponent<engine::Text>();
        // A marker: as long as the label still says this, the counter has not written to it.
        text->SetText("old");
        auto* counter = view->AddComponent<PackTimeCounter>();
        counter->iapCategory = IAPCategory::StarterPack;
        counter->canvasGroup = group;
        counter->coolDownText = text;
        counter->OnLastTimeAction = engine::Action::Closure([this] { ++lastTimeCalls; });
        view->SetActive(true);
        host.Step();
        return counter;
    }
    void PassSeconds(std::chrono::seconds seconds) {
        host.clock().Advance(seconds);
        host.Step(kFramesPerSecond);
    }

    // Members are built before the constructor body runs, so the host is there when the fixture
    // creates its first object.
    engine::TestHost host;
    engine::Text* text = nullptr;
    int lastTimeCalls = 0;
};

TEST_F(PackTimeCounterTest, AnEmptyStartStartsTheTimerAndTheCountdownEndsInTheLastChance) {
    StoreStart("");
    PackTimeCounter* counter = MakeCounter();
    EXPECT_EQ(DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack)->CooldownStartTime,
              "2026-01-01 00:00:00");
    EXPECT_FALSE(counter->isLastChance());
    EXPECT_NE(text->text(), "old");
    EXPECT_NE(text->text(), kLastChance);
    // 1439 of the 1440 minutes pass, so the callback must still be silent; the next minute reaches
    // the limit exactly.
    PassSeconds(1439min);
    EXPECT_EQ(lastTimeCalls, 0);
    PassSeconds(1min);
    EXPECT_TRUE(counter->isLastChance());
    EXPECT_EQ(text->text(), kLastChance);
    EXPECT_EQ(lastTimeCalls, 1);
}

TEST_F(PackTimeCounterTest, ALimitThatRanOutWhileTheAppWasClosedShowsTheLastChanceAtOnce) {
    // With 24 hours to run, this start ended at 2025-12-31 00:00:00, a day before the clock's
    // time.
    StoreStart("2025-12-30 00:00:00");
    PackTimeCounter* counter = MakeCounter();
    EXPECT_TRUE(counter->isLastChance());
    EXPECT_EQ(text->text(), kLastChance);
    EXPECT_GE(lastTimeCalls, 1);
}

TEST_F(PackTimeCounterTest, ASeeThroughViewKeepsItsTextWhileCountingButGetsTheLastChance) {
    StoreStart(kMinuteLeft);
    MakeCounter(0);
    // Half of the remaining minute: a counter that wrote to a view with alpha 0 would have
    // replaced the marker by now.
    PassSeconds(30s);
    EXPECT_EQ(text->text(), "old");
    PassSeconds(30s);
    EXPECT_EQ(text->text(), kLastChance);
}

TEST_F(PackTimeCounterTest, APurchaseStopsTheCountdown) {
    StoreStart(kMinuteLeft);
    PackTimeCounter* counter = MakeCounter();
    PassSeconds(10s);
    const std::string counting = text->text();
    counter->ActionRewardIAPComplete();
    // 10 s and 120 s together go well past the one minute left, so a countdown still running would
    // have reached the last chance.
    PassSeconds(120s);
    EXPECT_EQ(text->text(), counting);
    EXPECT_EQ(lastTimeCalls, 0);
    EXPECT_FALSE(counter->isLastChance());
}

TEST_F(PackTimeCounterTest, APackWithoutHistorySwitchesTheLabelOff) {
    // StoreStart is not called, so the pack has no record, and the counter must not create one by
    // looking for it.
    PackTimeCounter* counter = MakeCounter();
    EXPECT_FALSE(text->enabled());
    EXPECT_EQ(text->text(), "old");
    EXPECT_EQ(DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack), nullptr);
    EXPECT_FALSE(counter->isLastChance());
}

}  // namespace
}  // namespace game
