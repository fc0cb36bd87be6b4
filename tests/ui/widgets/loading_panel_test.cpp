/*
 * Drives the loading panels through shown and hidden states and checks label, sign and canvas
 * group after counted frames. UILoadingManager passes show requests on to the panel assigned to
 * it, while dots and spin advance with the test host's frames. Elapsed time is the number of
 * frames times frameSeconds, which differs between hosts, so a step count only has meaning
 * together with the host of its test. The engine's time scale is shared state, and the fixture
 * puts it back to 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/loading_ads_panel.h"
#include "ui/widgets/loading/dot_update.h"
#include "ui/widgets/loading/loading_ui_panel.h"
#include "ui/widgets/loading/panel_base.h"
#include "ui/widgets/loading/ui_loading_manager.h"

namespace game {
namespace {

// The loading manager over a loading panel (sign, dots label, canvas group), on frames of 0.1 s.
class LoadingPanelTest : public ::testing::Test {
protected:
    LoadingPanelTest() {
        engine::GameObject* panelObject = engine::GameObject::Create("loading");
        panel = panelObject->AddComponent<LoadingUIPanel>();
        panel->canvasGroup = panelObject->AddComponent<engine::CanvasGroup>();
        panel->loadingText = panelObject->AddComponent<engine::Text>();
        engine::GameObject* sign = engine::GameObject::Create("sign");
        sign->SetParent(panelObject, false);
        panel->loadingSign = sign->AddComponent<engine::RectTransform>();
        panel->rotateSpeed = 90;

        engine::GameObject* managerObject = engine::GameObject::Create("manager");
        // The manager is activated only once its panel is assigned, so its start-up finds the
        // panel and can leave it hidden.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<UILoadingManager>();
        manager->loadingUIPanel = panel;
        managerObject->SetActive(true);
    }
    ~LoadingPanelTest() override { engine::Time::SetTimeScale(1); }

    std::string Dots() const { return panel->loadingText->text(); }
    // Degrees about z, read as an Euler angle. The test that uses it stays below 180 degrees,
    // clear of any wrap-around, so plain differences are valid.
    float SignAngle() const {
        return engine::VectorMath::EulerAngles(panel->loadingSign->transform()->localRotation()).z;
    }

    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.1f}};
    LoadingUIPanel* panel = nullptr;
    UILoadingManager* manager = nullptr;
};

TEST_F(LoadingPanelTest, HiddenAtStartThenTheDotsCycleInFourSecondsOfScaledTime) {
    EXPECT_FALSE(panel->IsActive);
    EXPECT_EQ(panel->canvasGroup->alpha(), 0);
    EXPECT_FALSE(manager->IsShowingLoadingAds()) << "no ads panel configured";

    manager->SetShow(true);
    EXPECT_EQ(panel->canvasGroup->alpha(), 1);
    EXPECT_TRUE(panel->IsSpinning());
    const char* stages[] = {"", ".", "..", "...", ""};
    // A stage lasts 10 frames of 0.1 s, so the label is read at 0, 1, 2, 3 and 4 s, at the start
    // of each stage.
    for (const char* stage : stages) {
        EXPECT_EQ(Dots(), stage);
        host.Step(10);
    }

    engine::Time::SetTimeScale(0);
    const std::string frozen = Dots();
    // Thirty frames are 3 s, short of the 4 s cycle, so a loop that ignored the time scale would
    // show a different label here.
    host.Step(30);
    EXPECT_EQ(Dots(), frozen) << "scaled time";
}

TEST_F(LoadingPanelTest, ASecondShowStartsNoSecondSpinnerOrLoop) {
    manager->SetShow(true);
    host.Step(15);  // 1.5 s: "."
    const float angle = SignAngle();
    EXPECT_NEAR(angle, 90 * 1.5f, 0.5f);
    manager->SetShow(true);
    EXPECT_EQ(Dots(), ".") << "a new loop would start from no dot";
    // One frame turns the sign by 90 x 0.1 = 9 degrees; two spinners would turn it by 18.
    host.Step();
    EXPECT_NEAR(SignAngle(), angle + 9, 0.5f) << "the same spinner turns on";
    // 15 + 1 + 4 frames make 2.0 s, counted from the first show.
    host.Step(4);
    EXPECT_EQ(Dots(), "..");
}

// Hiding at 1.5 s falls between the changes at 1.0 and 2.0 s, so the old loop is still waiting
// when the second show comes at 1.7 s. On waking it has to notice that it was replaced, although
// the panel is active again.
TEST_F(LoadingPanelTest, HidingAndShowingWithinAStageLeavesOnlyTheNewLoop) {
    manager->SetShow(true);
    host.Step(15);
    manager->SetShow(false);
    EXPECT_EQ(Dots(), "") << "hiding clears the label";
    EXPECT_FALSE(panel->IsSpinning());
    host.Step(2);
    manager->SetShow(true);
    // The old loop wakes at 2.0 s and ends; the new one changes at 2.7, 3.7, ...
    host.Step(5);
    EXPECT_EQ(Dots(), "") << "2.2 s";
    host.Step(6);
    EXPECT_EQ(Dots(), ".") << "2.8 s";
    host.Step(5);
    EXPECT_EQ(Dots(), ".") << "3.3 s: no stale loop advanced it";
}

TEST(DotUpdateTest, CyclesDotsAndFreezesUnderAFadedGroup) {
    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.25f}};
    engine::GameObject* object = engine::GameObject::Create("dots");
    auto* dots = object->AddComponent<DotUpdate>();
    dots->loadingDot = object->AddComponent<engine::Text>();
    dots->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    const char* stages[] = {"", ".", "..", "...", ""};
    // Each pass is 1 s and reads the label afterwards, so this count shows no dot at 1 s, where
    // the loading panel already shows one.
    for (const char* stage : stages) {
        host.Step(4);
        EXPECT_EQ(dots->loadingDot->text(), stage);
    }
    dots->canvasGroup->SetAlpha(0);
    // Twelve frames are 3 s; a count that kept running would have reached three dots by now.
    host.Step(12);
    EXPECT_EQ(dots->loadingDot->text(), "");
    dots->canvasGroup->SetAlpha(1);
    host.Step(4);
    EXPECT_EQ(dots->loadingDot->text(), ".") << "the count went on from where it froze";
}

TEST(LoadingAdsPanelTest, ShownItSpinsAndHidesItselfAfterItsTimeoutUnlessAskedAgain) {
    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.5f}};
    engine::GameObject* object = engine::GameObject::Create("ads loading");
    auto* ads = object->AddComponent<LoadingAdsPanel>();
    ads->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    ads->loadingSign = object->AddComponent<engine::RectTransform>();
    engine::GameObject* managerObject = engine::GameObject::Create("manager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<UILoadingManager>();
    manager->loadingAdsPanel = ads;
    managerObject->SetActive(true);
    EXPECT_FALSE(manager->IsShowingLoadingAds());
    EXPECT_EQ(ads->canvasGroup->alpha(), 0);

    manager->SetShowLoadingAds(true);
    EXPECT_TRUE(manager->IsShowingLoadingAds());
    EXPECT_TRUE(ads->IsSpinning());
    host.Step(12);                     // 6 s
    // The checks below place the timeout between 6 and 11 s after a request. Without a fresh start
    // the first timeout would therefore be over before the check at 12 s.
    manager->SetShowLoadingAds(true);  // asked again: a fresh timeout
    host.Step(12);
    EXPECT_TRUE(manager->IsShowingLoadingAds());
    host.Step(10);
    EXPECT_FALSE(manager->IsShowingLoadingAds());
    EXPECT_FALSE(ads->IsSpinning());
    EXPECT_EQ(ads->canvasGroup->alpha(), 0);
}

// Shown again while it spins, the sign turns on from where it was; only the auto-hide starts over.
TEST(LoadingAdsPanelTest, ShownAgainTheSpinGoesOnWithoutAJump) {
    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.5f}};
    engine::GameObject* object = engine::GameObject::Create("ads loading");
    auto* ads = object->AddComponent<LoadingAdsPanel>();
    ads->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    ads->loadingSign = object->AddComponent<engine::RectTransform>();
    ads->rotateSpeed = 90;
    // Compares where the sign points, because one and the same rotation can be written with
    // different Euler angles or with a quaternion of either sign.
    const auto pointing = [&] {
        return ads->loadingSign->transform()->localRotation() * engine::Vector3{1, 0, 0};
    };
    ads->SetActive(true);
    host.Step(2);  // 90 degrees
    ads->SetActive(true);
    // Two frames of 0.5 s gave 90 degrees and this one adds 45, hence 135; a spin started over
    // would point at 45.
    host.Step(1);
    const engine::Vector3 expected =
        engine::VectorMath::AngleAxis(135, engine::Vector3{0, 0, 1}) * engine::Vector3{1, 0, 0};
    EXPECT_NEAR(pointing().x, expected.x, 1e-3);
    EXPECT_NEAR(pointing().y, expected.y, 1e-3);
    ads->SetActive(false);
    EXPECT_FALSE(ads->IsSpinning());
    // 15 s is well past the auto-hide, so a timeout left over from the earlier shows would have
    // fired by now.
    host.Step(30);
    EXPECT_FALSE(ads->IsActive) << "switched off before the time-out, it stays off";
}

TEST(PanelBaseTest, ShowsAndHidesThroughItsGroup) {
    engine::TestHost host;
    engine::GameObject* object = engine::GameObject::Create("panel");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* panel = object->AddComponent<PanelBase>();
    // No group is assigned here; the alpha checks pass only if the panel finds the CanvasGroup on
    // its own object.
    panel->Reset();
    panel->SetActive(false);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->blocksRaycasts());
    panel->SetActive(true);
    EXPECT_EQ(group->alpha(), 1);
}

}  // namespace
}  // namespace game
