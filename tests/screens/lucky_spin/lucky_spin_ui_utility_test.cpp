/*
 * Checks the Lucky Spin UI helpers: duration text, the picture chosen for a reward list, the
 * reward popup with its release callback, and error messages. Durations need no engine; the rest
 * runs over the widget scene, where popups pass through a layer manager and need a few host steps
 * to appear.
 */
#include "screens/lucky_spin/lucky_spin_ui_utility.h"

#include <gtest/gtest.h>

#include "data/economy/economy_fixture.h"
#include "engine/scene/destroy.h"
#include "engine/test_host.h"
#include "screens/lucky_spin/lucky_spin_widget_fixture.h"

namespace game {
namespace {

using testing::Reward;

TEST(LuckySpinUIUtilityTest, DurationsShowDaysHoursAndMinutesFromADayUpElseAClock) {
    // 93784 is 86400 + 2 × 3600 + 3 × 60 + 4, and the day form drops the 4 seconds. 86399 is the
    // last value shown as a clock, and a negative one reads as zero.
    const struct {
        int64_t seconds;
        const char* shown;
    } cases[] = {{93784, "1d 02h 03m"}, {86400, "1d 00h 00m"}, {86399, "23:59:59"},
                 {3725, "01:02:05"},    {0, "00:00:00"},       {-5, "00:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(LuckySpinUIUtility::FormatDuration(c.seconds), c.shown) << c.seconds;
}

class LuckySpinUIUtilitySceneTest : public ::testing::Test {
protected:
    // Declared before the scene because members are built in order and the scene creates game
    // objects at once.
    engine::TestHost host;
    testing::LuckySpinWidgetScene scene;
};

TEST_F(LuckySpinUIUtilitySceneTest, TheFirstPresentRewardPicksTheIconAndBackground) {
    // The null entry is skipped, so the gem decides although gold is also listed.
    const RewardList rewards = {nullptr, Reward(RewardType::Gem, 5), Reward(RewardType::Gold, 1)};
    EXPECT_EQ(LuckySpinUIUtility::GetRewardIcon(rewards), "icons/gem");
    EXPECT_EQ(LuckySpinUIUtility::GetRewardBackground(rewards), "backgrounds/reward_rare");
    EXPECT_EQ(LuckySpinUIUtility::GetRewardIcon({nullptr}), "");
    EXPECT_EQ(LuckySpinUIUtility::GetRewardIcon({}), "");
}

TEST_F(LuckySpinUIUtilitySceneTest, GrantedRewardsReleaseTheirNoticeOnceWhenThePopupClosesOrAtOnce) {
    int released = 0;
    const engine::Action release = engine::Action::Closure([&released] { ++released; });
    LuckySpinUIUtility::ShowGrantedRewards({}, release);
    host.Step(3);
    EXPECT_EQ(released, 1) << "nothing to show: at once";
    EXPECT_EQ(scene.RewardPopup(), nullptr);

    LuckySpinUIUtility::ShowGrantedRewards({Reward(RewardType::Gem, 5)}, release);
    host.Step(3);
    ASSERT_NE(scene.RewardPopup(), nullptr);
    EXPECT_EQ(released, 1) << "held while the popup shows";
    scene.RewardPopup()->CloseLayer();
    EXPECT_TRUE(host.StepUntil([&released] { return released == 2; }, 120));
    // Further steps after the close would expose a second release.
    host.Step(30);
    EXPECT_EQ(released, 2);

    // From here on scene.layers points to a destroyed object, so the scene's RewardPopup and
    // Feedback must not be called again.
    engine::DestroyImmediate(scene.layers->gameObject());
    LuckySpinUIUtility::ShowGrantedRewards({Reward(RewardType::Gem, 5)}, release);
    EXPECT_EQ(released, 3) << "no layer manager: at once";
    LuckySpinUIUtility::ShowFeedback("NotEnoughGem");  // nothing to show it on
}

TEST_F(LuckySpinUIUtilitySceneTest, ErrorsReachThePlayerByTheirMemberName) {
    LuckySpinUIUtility::ShowError(LuckySpinError::None);
    host.Step(3);
    EXPECT_EQ(scene.Feedback(), "");
    LuckySpinUIUtility::ShowError(LuckySpinError::MilestoneAlreadyClaimed);
    host.Step(3);
    EXPECT_EQ(scene.Feedback(), "MilestoneAlreadyClaimed");
}

}  // namespace
}  // namespace game
