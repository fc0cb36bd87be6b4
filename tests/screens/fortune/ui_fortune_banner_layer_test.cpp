/*
 * Drives the equipment banner through a real layer manager and service, with the device clock,
 * preference store and runtime links replaced for the length of a test. The fixture starts the
 * wheel, registers the banner and the notice with the catalogue and brings up the main menu, in
 * that order. A test then shows the banner, steps the host so that the layer change takes effect,
 * and reads the banner, the stored day or the show counts. Two clocks are in play: the service
 * reads `now` from its own fixture, while the banner's day comes from the device clock, so a test
 * moves the local day by installing another device clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/device_clock.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/fortune/fortune_banner_day.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service_fixture.h"
#include "screens/fortune/ui_fortune_banner_layer.h"
#include "support/counting_layers.h"
#include "support/ui_nodes.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Frames to step after showing or closing a layer group before its result is checked.
constexpr int kFramesPerGroup = 3;
// Written out rather than taken from the banner, so a renamed key fails the test: a day already
// stored under the old key would no longer be found.
constexpr const char* kEquipmentDayKey = "FortuneBanner.LastShownLocalDay.Equipment";

using testing::Child;

// A device whose local zone is UTC+7, at the local time given.
std::shared_ptr<engine::FakeDeviceClock> LocalClockAt(int year, int month, int day, int hour, int minute) {
    using namespace std::chrono;
    // The date is counted as if it were UTC; the zone is taken off afterwards.
    const sys_days date =
        year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    // Local time less seven hours is the UTC instant: 03:00 on 6 January becomes 20:00 on 5
    // January. The offset goes in separately, as 420 minutes.
    return std::make_shared<engine::FakeDeviceClock>(date + hours{hour} + minutes{minute} - 7h,
                                                     std::chrono::minutes{7 * 60});
}

// The equipment wheel running on the service fixture's clock, the menu up under a layer manager whose
// equipment banner is the real one, the feedback notice real too; a fresh preference store.
class FortuneBannerTest : public testing::FortuneServiceTest {
protected:
    FortuneBannerTest() {
        // Store and clock are shared by the whole process, so both are replaced before a layer
        // exists and a day stored by an earlier test cannot reach this one.
        engine::PlayerPrefs::SetStore(nullptr);
        engine::DeviceClock::Install(LocalClockAt(2027, 1, 6, 3, 0));
        // Saves are merely counted, and the time is read from `now` at every call, so a later
        // change of `now` reaches the service.
        service = std::make_shared<FortuneService>(config, FortuneRepository([this] { ++saves; }),
                                                   [this] { return now; });
        FortuneRuntime::Service = service;
        // `ended` makes the runtime report the event as over while the service still runs the
        // wheel. The lambda captures this fixture, so the links must not outlive it.
        FortuneRuntime::Link(
            {.Initialize = [] { return true; },
             .Clear = {},
             .IsActive = [this](FortuneType type) { return !ended && service->IsActive(type); }});
        // The unlock is set before the sync, which has to succeed for the tests to have a running
        // equipment wheel.
        SetUnlocked(FortuneType::Equipment, true);
        EXPECT_TRUE(service->Sync());

        // The banner is put together by hand: its fields get fresh child nodes before the layer is
        // handed to the manager. The cast gives the lambda the base pointer as its return type.
        catalogue->Add(LayerType::FortuneEquipmentBannerLayer, [](engine::GameObject& object, LayerType) {
            auto* banner = object.AddComponent<UIEquipmentFortuneBannerLayer>();
            banner->bannerImage = Child(&object, "Banner")->AddComponent<engine::Image>();
            banner->titleText = Child(&object, "Title")->AddComponent<engine::Text>();
            banner->openButton = Child(&object, "Open")->AddComponent<engine::Button>();
            banner->closeButton = Child(&object, "Close")->AddComponent<engine::Button>();
            return static_cast<LayerBase*>(banner);
        });
        catalogue->Add(LayerType::PopupFeedbackLayer, [](engine::GameObject& object, LayerType) {
            return static_cast<LayerBase*>(object.AddComponent<UIPopupFeedbackLayer>());
        });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        // The manager gets its layers from the catalogue, so this is set before the first layer is
        // shown.
        layers->layerReferenceSO = catalogue;
        layers->ShowMainMenuLayer();
        host_.Step(kFramesPerGroup);
    }
    // Puts the shared state back. Links left in place would call into a destroyed fixture.
    ~FortuneBannerTest() override {
        FortuneRuntime::Link(savedLinks_);
        FortuneRuntime::Service.reset();
        engine::DeviceClock::Install(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // Shows the equipment banner, steps until it is up and returns it; null if the layer found is
    // no banner.
    UIFortuneBannerLayer* ShowBanner() {
        layers->ShowFortuneBannerLayer(FortuneType::Equipment);
        host_.Step(kFramesPerGroup);
        return dynamic_cast<UIFortuneBannerLayer*>(
            layers->GetLayerBase(LayerType::FortuneEquipmentBannerLayer));
    }
    bool BannerShown() const {
        return layers->GetShowingLayerTypes().contains(LayerType::FortuneEquipmentBannerLayer);
    }

    std::shared_ptr<FortuneService> service;
    bool ended = false;
    std::shared_ptr<testing::CountingLayerCatalogue> catalogue =
        std::make_shared<testing::CountingLayerCatalogue>(std::vector<LayerType>{
            LayerType::MainMenuLayer, LayerType::NavigationBarLayer, LayerType::CurrencyLayer,
            LayerType::HeartLayer, LayerType::GemLayer, LayerType::MaintainInternetLayer,
            LayerType::FortuneEquipmentLayer, LayerType::SpinFortuneLayer});
    LayerManager* layers = nullptr;

private:
    // Initialised before the constructor body runs, so it holds the links as they were before Link
    // replaced them.
    FortuneRuntime::Links savedLinks_ = FortuneRuntime::CurrentLinks();
};

TEST_F(FortuneBannerTest, TheBannerShowsItsPictureOrElseTheMenuIcon) {
    config->EquipmentFortune->Records[0]->DisplayName = "Equipment Fortune";
    config->EquipmentFortune->MenuIcon = "UI/Menu/FortuneEquipment";
    // The config changes between the two showings, so the second pass also proves that an opened
    // banner reads its picture afresh.
    for (const std::string banner : {"", "UI/Fortune/EquipmentBanner"}) {
        SCOPED_TRACE(banner);
        config->EquipmentFortune->Banner = banner;
        UIFortuneBannerLayer* shown = ShowBanner();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->titleText->text(), "Equipment Fortune");
        EXPECT_EQ(shown->bannerImage->sprite(), banner.empty() ? "UI/Menu/FortuneEquipment" : banner);
        shown->Close();
        host_.Step(kFramesPerGroup);
        EXPECT_FALSE(BannerShown());
    }
    // Showing the banner is enough to mark it as opened; neither pass pressed its open button.
    EXPECT_TRUE(service->HasOpenedBanner(FortuneType::Equipment)) << "the menu button opens the screen now";
}

// Shown twice on one local day the banner stores that day once; the day passes only at local midnight,
// and a clock set back to an earlier day never makes it due again.
TEST_F(FortuneBannerTest, ShownTwiceOnOneDayTheBannerIsDueAgainOnlyOnALaterLocalDay) {
    EXPECT_TRUE(UIFortuneBannerLayer::CanShowToday(FortuneType::Equipment)) << "never shown";
    UIFortuneBannerLayer* banner = ShowBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->LastShownDayKey(), kEquipmentDayKey);
    // In UTC this instant is still 2027-01-05, so a day taken from UTC would fail here.
    EXPECT_EQ(engine::PlayerPrefs::GetString(kEquipmentDayKey), "2027-01-06") << "the local date, UTC+7";
    banner->Close();
    // Nearly 21 hours on, UTC has moved from 5 to 6 January while the local day has not changed,
    // so the stored day must stay the same.
    engine::DeviceClock::Install(LocalClockAt(2027, 1, 6, 23, 59));
    ShowBanner()->Close();
    EXPECT_EQ(engine::PlayerPrefs::GetString(kEquipmentDayKey), "2027-01-06");
    EXPECT_TRUE(UIFortuneBannerLayer::CanShowToday(FortuneType::Pet)) << "each fortune keeps its own day";

    struct Case {
        int month, day, hour, minute;
        bool due;
    };
    // The stored day is 2027-01-06. A minute before midnight is not due, midnight is, and neither
    // earlier day is. 31 December has a larger month and day than the stored date, so a comparison
    // that left out the year would wrongly call it due.
    const Case cases[] = {
        {1, 6, 23, 59, false}, {1, 7, 0, 0, true}, {1, 5, 12, 0, false}, {12, 31, 0, 0, false}};
    for (const Case& c : cases) {
        const int year = c.month == 12 ? 2026 : 2027;
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        // The loop asks without showing the banner, so the cases are judged against the same
        // stored day.
        engine::DeviceClock::Install(LocalClockAt(year, c.month, c.day, c.hour, c.minute));
        EXPECT_EQ(UIFortuneBannerLayer::LocalDay(), FortuneBannerDay::LocalDay());
        EXPECT_EQ(UIFortuneBannerLayer::CanShowToday(FortuneType::Equipment), c.due);
    }
    engine::PlayerPrefs::SetString(kEquipmentDayKey, "not a day");
    EXPECT_TRUE(UIFortuneBannerLayer::CanShowToday(FortuneType::Equipment)) << "an unreadable day is no day";
}

// A change event names the wheel that is now current, an end event the one that is over. The same
// type therefore gives opposite answers: equipment keeps the banner on a change and closes it on
// an end.
TEST_F(FortuneBannerTest, ItsOwnFortunesChangeKeepsItAndTheOthersOrItsEndClosesIt) {
    struct Case {
        const char* name;
        bool endedEvent;
        FortuneType type;
        bool keeps;
    };
    const Case cases[] = {{"changed to equipment", false, FortuneType::Equipment, true},
                          {"pet ended", true, FortuneType::Pet, true},
                          {"changed to pet", false, FortuneType::Pet, false},
                          {"equipment ended", true, FortuneType::Equipment, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIFortuneBannerLayer* banner = ShowBanner();
        ASSERT_TRUE(BannerShown());
        // The events are raised by hand and the service is left as it was, so the type in the
        // event decides the outcome.
        if (c.endedEvent) {
            GameEventBus::OnFortuneEnded.Invoke(c.type);
        } else {
            GameEventBus::OnFortuneChanged.Invoke(c.type);
        }
        host_.Step(kFramesPerGroup);
        EXPECT_EQ(BannerShown(), c.keeps);
        // A banner that was kept is closed here, so the next case starts with it hidden.
        if (c.keeps) {
            banner->Close();
            host_.Step(kFramesPerGroup);
        }
    }
}

TEST_F(FortuneBannerTest, OpenLeadsToTheMainScreenOrAfterTheEndToItsNotice) {
    ShowBanner()->OpenPopup();
    host_.Step(kFramesPerGroup);
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(catalogue->Shows(LayerType::FortuneEquipmentLayer), 1);
    // Takes the main screen away again, so the second half starts without it.
    layers->CloseLastLayerGroup();
    host_.Step(kFramesPerGroup);

    UIFortuneBannerLayer* banner = ShowBanner();
    // The event ends with the banner already up, so whether it still runs has to be asked when the
    // button is pressed, not when the banner is shown.
    ended = true;
    banner->OpenPopup();
    host_.Step(kFramesPerGroup);
    EXPECT_FALSE(BannerShown());
    // Still the one show from the first half: the second press did not reach the main screen.
    EXPECT_EQ(catalogue->Shows(LayerType::FortuneEquipmentLayer), 1);
    ASSERT_NE(layers->LastShownGroup(), nullptr);
    EXPECT_EQ(layers->LastShownGroup()->LayerTypes.front(), LayerType::PopupFeedbackLayer);
    const auto* notice =
        dynamic_cast<UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->data().Content, "This event has ended");
}

}  // namespace
}  // namespace game
