/*
 * Covers how a layout element makes room for a banner ad: first the scale from banner pixels to
 * the reference layout, then the movement or shrinking in each mode. The fake ad manager raises
 * the show and hide events, and the tests read the element's rectangle and the height passed to
 * its show animation. The ad manager and player record are static, so the fixture installs them
 * before any resize component exists and clears them afterwards.
 */
#include "services/banner/ui_ads_banner_resize.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/screen.h"
#include "services/ad_mediation_manager.h"
#include "services/banner/fake_banner_ad_manager.h"

namespace game {
namespace {

TEST(UIAdsBannerResizeScaleTest, TheReferenceOverTheScreenHeightStaysWithinItsRange) {
    const struct {
        float screenHeight, scale;
    } cases[] = {{1280, 1.5f}, {1000, 1.5f}, {1920, 1.0f}, {2400, 0.8f}, {2560, 0.8f}, {3000, 0.8f}};
    // Between the limits the scale is 1920 divided by the screen height, so 1280 gives 1.5 and
    // 2400 gives 0.8. Beyond them it is held: 1000 would give 1.92 but stays at 1.5, and 2560
    // would give 0.75 but stays at 0.8.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.screenHeight);
        EXPECT_FLOAT_EQ(UIAdsBannerResize::BannerScale(1920, expected.screenHeight), expected.scale);
    }
    EXPECT_FLOAT_EQ(UIAdsBannerResize::BannerScale(1920, 1600), 1.2f);
}

// A 1280-pixel screen: a banner of 100 takes 150 of the reference layout.
class UIAdsBannerResizeTest : public ::testing::Test {
protected:
    UIAdsBannerResizeTest() {
        engine::Screen::SetResolution(720, 1280);
        AdMediationManager::Install(ads);
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        engine::GameObject* parent = engine::GameObject::Create("screen");
        parent->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
        element = engine::GameObject::Create("element");
        element->SetParent(parent, false);
        rect = element->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({30, 200});
        rect->SetSizeDelta({500, 800});
        anim = element->AddComponent<AnimShowUIElement>();
    }
    ~UIAdsBannerResizeTest() override {
        AdMediationManager::Install(nullptr);
        DataManager::PlayerData.reset();
    }

    // The element is inactive while the fields are filled in, so the component comes to life with
    // its mode, percentage and animation already set. Activating it earlier would let it react
    // with default settings.
    UIAdsBannerResize* Resize(UIAdsBannerResize::MoveMode mode, float percent = 100) {
        element->SetActive(false);
        auto* resize = element->AddComponent<UIAdsBannerResize>();
        resize->moveMode = mode;
        resize->moveUpPercent = percent;
        resize->animShowUI = anim;
        element->SetActive(true);
        return resize;
    }

    engine::TestHost host;
    std::shared_ptr<testing::FakeBannerAdManager> ads = std::make_shared<testing::FakeBannerAdManager>();
    engine::GameObject* element = nullptr;
    engine::RectTransform* rect = nullptr;
    AnimShowUIElement* anim = nullptr;
};

TEST_F(UIAdsBannerResizeTest, EachModeMakesRoomForTheBannerFromTheRememberedStartAndGoesBack) {
    // The banner takes 100 * 1.5 = 150. Shifting up moves y from 200 to 350, resizing cuts the
    // height from 800 to 650, and half the shift gives 200 + 75 = 275. Only the full shift also
    // hands the 150 to the animation.
    const struct {
        UIAdsBannerResize::MoveMode mode;
        float percent;
        float shownY, shownHeight, adsHeight;
    } cases[] = {{UIAdsBannerResize::MoveMode::ShiftUp, 100, 350, 800, 150},
                 {UIAdsBannerResize::MoveMode::ResizeBottom, 100, 200, 650, 0},
                 {UIAdsBannerResize::MoveMode::ShiftUpByPercent, 50, 275, 800, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.mode));
        // The start has to be restored before the component is added, because it remembers the
        // layout it finds as the place to return to.
        rect->SetAnchoredPosition({30, 200});
        rect->SetSizeDelta({500, 800});
        anim->AdsHeight = 0;
        UIAdsBannerResize* resize = Resize(expected.mode, expected.percent);
        EXPECT_EQ(resize->targetToAdjust.Get(), rect) << "its own rectangle by default";
        // Shown three times without hiding. Adding to the current position instead of the
        // remembered one would end at 200 + 450 = 650 in the first mode.
        for (int shown = 0; shown < 3; ++shown) ads->ShowBanner(100);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, expected.shownY) << "the same place however often";
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 30);
        EXPECT_FLOAT_EQ(rect->rect().height, expected.shownHeight);
        EXPECT_FLOAT_EQ(rect->rect().width, 500);
        EXPECT_FLOAT_EQ(anim->AdsHeight, expected.adsHeight);
        ads->HideBanner();
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 200);
        EXPECT_FLOAT_EQ(rect->rect().height, 800);
        EXPECT_FLOAT_EQ(anim->AdsHeight, 0);
        // Removed so that the next case has a single component reacting to the banner.
        engine::DestroyImmediate(resize);
    }
}

TEST_F(UIAdsBannerResizeTest, AShowingBannerIsMadeRoomForAtOnceUnlessThePlayerRemovedTheAds) {
    // The fields are set directly and no event is raised, so the component has to ask for the
    // banner's state itself when it is enabled.
    ads->bannerShowing = true;
    ads->bannerHeight = 100;
    UIAdsBannerResize* resize = Resize(UIAdsBannerResize::MoveMode::ShiftUp);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 350);
    engine::DestroyImmediate(resize);

    // Set back by hand, so the second half starts from 200 whatever the destroyed component left
    // behind.
    rect->SetAnchoredPosition({30, 200});
    DataManager::PlayerData->RemoveImperativeAds = true;
    Resize(UIAdsBannerResize::MoveMode::ShiftUp);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 200) << "the hidden layout although a banner is reported";
    EXPECT_FLOAT_EQ(anim->AdsHeight, 0);
}

TEST_F(UIAdsBannerResizeTest, ADestroyedResizeNoLongerFollowsTheBanner) {
    UIAdsBannerResize* resize = Resize(UIAdsBannerResize::MoveMode::ShiftUp);
    engine::DestroyImmediate(resize);
    ads->ShowBanner(100);
    // A subscription that outlived the component would have moved the element to 350.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 200);
}

}  // namespace
}  // namespace game
