// The pieces around the Lucky Spin screens: the token bar over each screen, the badges, the main menu's
// button and the once-a-day banner, over the service as the runtime hands it out.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "events/lucky_spin/lucky_spin_token_bar.h"
#include "screens/lucky_spin/lucky_spin_screen_fixture.h"
#include "screens/lucky_spin/ui_lucky_spin_banner_layer.h"
#include "screens/lucky_spin/ui_lucky_spin_notification.h"
#include "screens/main_menu/mm_lucky_spin_button.h"

namespace game {
namespace {

using testing::LuckySpinTestQuest;

// Builds each widget by hand instead of from a template, so a test can reach the fields it reads.
// The service, clock and event switch come from the base fixture.
class LuckySpinFrameWidgetsTest : public testing::LuckySpinScreenTest {
protected:
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
        return object;
    }
    // A button as the menu's layout has it: title, icon and an inactive red dot.
    MMLuckySpinButton* MenuButton() {
        engine::GameObject* object = Child(nullptr, "LuckySpinButton");
        object->AddComponent<engine::Button>();
        engine::Text* title = Child(object, "Label")->AddComponent<engine::Text>();
        engine::Image* icon = Child(object, "Icon")->AddComponent<engine::Image>();
        engine::GameObject* dot = Child(object, "Notification");
        // The dot starts off, so a lit one must have been switched on by the button itself.
        dot->SetActive(false);
        // Filled before it wakes, as content fills it.
        object->SetActive(false);
        auto* button = object->AddComponent<MMLuckySpinButton>();
        button->titleText = title;
        button->iconImage = icon;
        button->notification = dot;
        object->SetActive(true);
        return button;
    }
    UILuckySpinNotification* Badge(LuckySpinNotificationType type) {
        engine::GameObject* object = Child(nullptr, "Badge");
        engine::GameObject* dot = Child(object, "Notification");
        dot->SetActive(false);
        // Filled before it wakes, as content fills it.
        object->SetActive(false);
        auto* badge = object->AddComponent<UILuckySpinNotification>();
        badge->notificationType = type;
        badge->notification = dot;
        object->SetActive(true);
        return badge;
    }
    // Leaves exactly one quest, and that one claimable. Clearing QuestsInitialized makes
    // EnsureCurrentSession pick again from the new pool; only after that does the quest's progress
    // belong to the session, and 5 meets the 5 it was made with.
    void AddClaimableQuest() {
        config->DailyQuestPool = {LuckySpinTestQuest("kill", LuckySpinQuestType::KillEnemies, 5)};
        config->SessionQuestCount = 1;
        Session().QuestsInitialized = false;
        ASSERT_TRUE(service->EnsureCurrentSession(false));
        service->GetOrCreateQuestProgress("kill").Progress = 5;
    }
    // A count equal to the daily limit leaves no free claim.
    void UseAllFreeClaims() { Data().DailyShopData->DailyFreeClaimCount = config->DailyFree.DailyClaimLimit; }
};

TEST_F(LuckySpinFrameWidgetsTest, TheTokenBarHangsUnderTheNotchAndShowsEachBalanceAfterItsSprite) {
    engine::Screen::SetResolution(1000, 2000);
    // 88 pixels are cut from the top. At the canvas scale of 2 that is 44 units, so with the 20 of
    // margin the bar's y is -(44 + 20) = -64.
    engine::Screen::SetSafeArea({0, 0, 1000, 2000 - 88});
    engine::GameObject* screen = Child(nullptr, "screen");
    screen->AddComponent<engine::Canvas>()->SetScaleFactor(2.0f);
    Data().TokenAmount = 12;
    DataManager::ChangeResource(ResourceTypes::Gem, 1500, ActiveEvent::No, IsSave::No);

    // The second call finds the bar of the first and gives it the longer list: the label below
    // shows gems, which only that call asked for.
    LuckySpinTokenBar* bar = LuckySpinTokenBar::Attach(screen->transform(), {RewardType::SpinToken});
    LuckySpinTokenBar* again =
        LuckySpinTokenBar::Attach(screen->transform(), {RewardType::SpinToken, RewardType::Gem});
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(again, bar) << "one bar per screen";
    EXPECT_EQ(screen->transform()->childCount(), 1);
    auto* rect = bar->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0.0f, -64.0f})) << "44 units of notch, then 20";
    // With the anchors on the parent's two top corners the width is relative, 40 less than the
    // parent's, while the height is a plain 70.
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{-40.0f, 70.0f}));
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0.0f, 1.0f}));
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1.0f, 1.0f}));
    ASSERT_NE(bar->Label(), nullptr);
    EXPECT_EQ(bar->Label()->fontSize(), 44.0f);
    EXPECT_EQ(bar->Label()->alignment(), engine::TextAlignment::MiddleRight);
    // 1500 is shortened to 1K50, one thousand and fifty hundredths of another; 500 further down is
    // written in full.
    EXPECT_EQ(bar->Label()->text(), "<sprite name=spintoken> 12   <sprite name=gem> 1K50");

    // Gems spent elsewhere in the game, tokens won on the wheel.
    DataManager::ChangeResource(ResourceTypes::Gem, -1000, ActiveEvent::No, IsSave::No);
    // The balance was changed with ActiveEvent::No, so the test raises the event itself and the
    // bar has to redraw on it. The token event below is raised by hand for the same reason.
    GameEventBus::OnGemChange.Invoke();
    EXPECT_EQ(bar->Label()->text(), "<sprite name=spintoken> 12   <sprite name=gem> 500");
    Data().TokenAmount = 3;
    GameEventBus::OnLuckySpinTokenChanged.Invoke();
    EXPECT_EQ(bar->Label()->text(), "<sprite name=spintoken> 3   <sprite name=gem> 500");
    EXPECT_EQ(LuckySpinTokenBar::Attach(nullptr, {}), nullptr);
}

TEST_F(LuckySpinFrameWidgetsTest, EachBalanceHasItsSpriteAndItsSource) {
    Data().TokenAmount = 7;
    Data().EquipmentTokenAmount = 4;
    Data().PetTokenAmount = 9;
    DataManager::ChangeResource(ResourceTypes::Gem, 250, ActiveEvent::No, IsSave::No);
    struct Case {
        RewardType type;
        std::string sprite;
        int64_t amount;
    };
    // Gold is the fallback case: it borrows the gem sprite but reads 0, not the 250 gems held.
    const Case cases[] = {{RewardType::SpinToken, "spintoken", 7},
                          {RewardType::EquipmentToken, "equipmenttoken", 4},
                          {RewardType::PetToken, "pettoken", 9},
                          {RewardType::Gem, "gem", 250},
                          {RewardType::Gold, "gem", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(LuckySpinTokenBar::SpriteName(c.type), c.sprite) << static_cast<int>(c.type);
        EXPECT_EQ(LuckySpinTokenBar::Amount(c.type), c.amount) << static_cast<int>(c.type);
    }
}

TEST_F(LuckySpinFrameWidgetsTest,
       TheRewardedAdBadgeStaysUntilTheFreeClaimsAreUsedAndTheQuestBadgeFollowsQuests) {
    UILuckySpinNotification* ad = Badge(LuckySpinNotificationType::RewardedAd);
    UILuckySpinNotification* quest = Badge(LuckySpinNotificationType::Quest);
    // No event has been raised yet, so both badges worked out their state on waking.
    EXPECT_TRUE(ad->notification->activeSelf());
    EXPECT_FALSE(quest->notification->activeSelf());

    // Five ads watched change nothing, because this badge depends on the free claims and not on
    // the ad counter.
    Data().DailyShopData->RewardedAdClaimCount = 5;
    GameEventBus::OnLuckySpinDataChanged.Invoke();
    EXPECT_TRUE(ad->notification->activeSelf()) << "whatever the ads watched";
    UseAllFreeClaims();
    AddClaimableQuest();
    GameEventBus::OnLuckySpinDataChanged.Invoke();
    EXPECT_FALSE(ad->notification->activeSelf());
    EXPECT_TRUE(quest->notification->activeSelf());

    // The quest is still claimable here. The fixture's Initialize link now returns false, and that
    // alone puts the badge out.
    available = false;
    GameEventBus::OnLuckySpinDataChanged.Invoke();
    EXPECT_FALSE(quest->notification->activeSelf()) << "off while the event is";
}

TEST_F(LuckySpinFrameWidgetsTest, TheMenuButtonHidesWhileTheEventIsOffAndReturnsOnTheNextEvent) {
    MMLuckySpinButton* button = MenuButton();
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->titleText->text(), "Lucky Spin");
    available = false;
    GameEventBus::OnLuckySpinDataChanged.Invoke();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    available = true;
    // The button's object is inactive by now, so its listener has to outlive being hidden; one
    // dropped on deactivation could never bring the button back. Either of the two events may
    // carry the news: it went on a data change and returns on a session change.
    GameEventBus::OnLuckySpinSessionChanged.Invoke();
    EXPECT_TRUE(button->gameObject()->activeSelf());

    MMLuckySpinButton::Open();
    host_.Step(kFramesPerGroup);
    EXPECT_TRUE(Showing(LayerType::LuckySpinLayer));
}

// The badge asks, in order, for a free token left, a reached and unclaimed milestone, a claimable quest.
TEST_F(LuckySpinFrameWidgetsTest, TheMenuBadgeLightsForAFreeTokenAMilestoneOrAQuest) {
    struct Case {
        const char* what;
        bool freeLeft;
        int spins;
        bool milestoneClaimed;
        bool questDone;
        bool lit;
    };
    // The first milestone stands at 10 spins, so 10 lights the badge and 9 does not. With w1_m10
    // claimed, 10 spins leave nothing to collect, as the next one stands at 20.
    const Case cases[] = {
        {"free token", true, 0, false, false, true},          {"milestone", false, 10, false, false, true},
        {"milestone claimed", false, 10, true, false, false}, {"quest", false, 0, false, true, true},
        {"nothing", false, 9, false, false, false},
    };
    MMLuckySpinButton* button = MenuButton();
    for (const Case& c : cases) {
        // The cases share one record, so each pass writes every input again, including the ones it
        // wants off. Without the clearing, a claimed milestone or a finished quest would leak into
        // the next case.
        Data().DailyShopData->DailyFreeClaimCount = c.freeLeft ? 0 : config->DailyFree.DailyClaimLimit;
        Session().TotalSuccessfulSpins = c.spins;
        Session().ClaimedMilestoneIds->clear();
        if (c.milestoneClaimed) Session().ClaimedMilestoneIds->push_back("w1_m10");
        config->DailyQuestPool.clear();
        Session().SelectedQuestIds->clear();
        Session().QuestProgressList->clear();
        // Has to follow the clearing above, which would otherwise wipe the quest it selects.
        if (c.questDone) AddClaimableQuest();
        EXPECT_EQ(MMLuckySpinButton::HasClaimable(*service), c.lit) << c.what;
        // No event is raised in this loop, so the button is told to look again directly.
        button->Refresh();
        EXPECT_EQ(button->notification->activeSelf(), c.lit) << c.what;
    }
}

// The banner shows once a local day: again at the next midnight, not after the clock is set back.
TEST_F(LuckySpinFrameWidgetsTest, TheBannerShowsOnceALocalDayAndNotAgainAfterTheClockIsSetBack) {
    using namespace std::chrono;
    // One minute before midnight, so the later move to 00:00 crosses into a new day by the
    // smallest step that matters.
    auto clock = std::make_shared<engine::FakeDeviceClock>(
        sys_days{year{2027} / January / 5} + hours{23} + minutes{59}, minutes{0});
    engine::DeviceClock::Install(clock);
    // A day already stored could make the first showing fail for a reason this test is not about.
    engine::PlayerPrefs::DeleteKey(UILuckySpinBannerLayer::kLastShownLocalDayKey);
    EXPECT_TRUE(UILuckySpinBannerLayer::CanShowToday());
    EXPECT_TRUE(UILuckySpinBannerLayer::TryShowToday());
    host_.Step(kFramesPerGroup);
    ASSERT_TRUE(Showing(LayerType::LuckySpinBannerLayer));
    // Showing the banner is what stores the day, and the two refusals below follow from it.
    EXPECT_EQ(engine::PlayerPrefs::GetString(UILuckySpinBannerLayer::kLastShownLocalDayKey), "2027-01-05");
    EXPECT_FALSE(UILuckySpinBannerLayer::CanShowToday());
    EXPECT_FALSE(UILuckySpinBannerLayer::TryShowToday());

    clock->Set(sys_days{year{2027} / January / 6});
    EXPECT_TRUE(UILuckySpinBannerLayer::CanShowToday()) << "00:00 of the next local day";
    // Stores the 6th as if the banner had been shown then. With the clock back on the 5th the
    // stored day differs from today but lies after it, so a check for "not the same day" would
    // wrongly show the banner; today has to be later than the stored day.
    engine::PlayerPrefs::SetString(UILuckySpinBannerLayer::kLastShownLocalDayKey, "2027-01-06");
    clock->Set(sys_days{year{2027} / January / 5} + hours{12});
    EXPECT_FALSE(UILuckySpinBannerLayer::CanShowToday()) << "a clock set back shows nothing again";
    // The clock is installed for the whole process, so it is taken out again before other tests
    // run.
    engine::DeviceClock::Install(nullptr);
}

TEST_F(LuckySpinFrameWidgetsTest, TheBannerLeadsToTheMainScreen) {
    engine::PlayerPrefs::DeleteKey(UILuckySpinBannerLayer::kLastShownLocalDayKey);
    ASSERT_TRUE(UILuckySpinBannerLayer::TryShowToday());
    host_.Step(kFramesPerGroup);
    auto* banner =
        dynamic_cast<UILuckySpinBannerLayer*>(layers->GetLayerBase(LayerType::LuckySpinBannerLayer));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->titleText->text(), "Lucky Spin");
    banner->OpenSpin();
    // Twice the usual frames, since the banner has to go and the main screen has to come up.
    host_.Step(kFramesPerGroup * 2);
    EXPECT_FALSE(Showing(LayerType::LuckySpinBannerLayer));
    EXPECT_TRUE(Showing(LayerType::LuckySpinLayer));
}

}  // namespace
}  // namespace game
