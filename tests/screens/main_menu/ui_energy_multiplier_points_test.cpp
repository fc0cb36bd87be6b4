/*
 * Checks how the multiplier points present the tiers: labels, energy cost, the selected,
 * unselected and passed marks, and the scale tween when the choice changes. The fixture parents
 * four points under a selector and gives the heart system three tiers, so the last point has none
 * to show. Tests write the chosen tier into the static player data and call Refresh, which sets
 * labels and marks at once and lets the scales follow over stepped frames. A separate test checks
 * the label format without any scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "offers/energy/heart_system.h"
#include "progression/progression_bar_service.h"
#include "screens/main_menu/ui_energy_multiplier_controller.h"

namespace game {
namespace {

engine::GameObject* AddPointNode(engine::GameObject& parent, const char* name) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->SetParent(&parent, false);
    node->AddComponent<engine::RectTransform>();
    return node;
}

// Four points under a selector; energy is unlocked and has three tiers (x1 for 1, x1.5 for 2, x2 for 4).
class UIEnergyMultiplierPointsTest : public ::testing::Test {
protected:
    UIEnergyMultiplierPointsTest() {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        DataManager::PlayerData->CompletedRunCount = ProgressionBarService::GetShopUnlockCompletedRuns();
        auto* hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
        hearts->HeartConfig = std::make_shared<HeartConfigSO>();
        hearts->HeartConfig->EnergyMultiplierTiers = {{1, 1.0f, 0}, {2, 1.5f, 0}, {4, 2.0f, 0}};
        engine::GameObject* object = engine::GameObject::Create("selector");
        // One point more than there are tiers, to check that the surplus one hides. The object is
        // active, so the selector wakes as soon as it is added and the points must already be its
        // children.
        for (int index = 0; index < 4; ++index) AddPoint()->gameObject()->SetParent(object, false);
        selector = object->AddComponent<UIEnergyMultiplierController>();
    }
    ~UIEnergyMultiplierPointsTest() override { DataManager::PlayerData.reset(); }

    // Returns a point without a parent; the caller attaches it.
    MainmenuRewardMultiplierPoint* AddPoint() {
        engine::GameObject* object = engine::GameObject::Create("point");
        object->AddComponent<engine::RectTransform>();
        auto* point = object->AddComponent<MainmenuRewardMultiplierPoint>();
        point->rewardMultiplierText = AddPointNode(*object, "reward")->AddComponent<engine::Text>();
        point->energyCountText = AddPointNode(*object, "energy")->AddComponent<engine::Text>();
        point->selected = AddPointNode(*object, "selected");
        point->unselected = AddPointNode(*object, "unselected");
        point->passed = AddPointNode(*object, "passed");
        point->energyGroup = AddPointNode(*object, "energyGroup")->GetComponent<engine::RectTransform>();
        return point;
    }
    const MainmenuRewardMultiplierPoint& Point(size_t index) const {
        return *selector->points()[index].Get();
    }
    // Reads x alone and lets it stand for the whole scale.
    static float RewardScale(const MainmenuRewardMultiplierPoint& point) {
        return point.rewardMultiplierText->transform()->localScale().x;
    }

    engine::TestHost host;
    UIEnergyMultiplierController* selector = nullptr;
};

TEST_F(UIEnergyMultiplierPointsTest, EachTierShowsItsMultiplierCostAndWhetherItIsChosenOrPassed) {
    DataManager::PlayerData->SelectedEnergyMultiplierTier = 1;
    selector->Refresh();
    // Covers the quarter-second tween with room to spare: with 0.04 s frames, 0.3 s truncates to
    // 7, and 7 + 2 = 9 frames make 0.36 s.
    host.Step(static_cast<int>(0.3f / host.frameSeconds()) + 2);  // the selector woke at tier 0: it animates
    struct Expected {
        const char* reward;
        const char* energy;
        bool selected, unselected, passed;
        float scale;
    };
    // With tier 1 chosen, the tier below it is passed and the one above unselected, so one mark is
    // on in each row. The chosen point alone is enlarged, and its energy group takes the same
    // scale as its text.
    const Expected expected[] = {{"x1", "1", false, false, true, 1.0f},
                                 {"x1.5", "2", true, false, false, 1.3f},
                                 {"x2", "4", false, true, false, 1.0f}};
    for (size_t index = 0; index < 3; ++index) {
        const MainmenuRewardMultiplierPoint& point = Point(index);
        EXPECT_TRUE(point.gameObject()->activeSelf()) << index;
        EXPECT_EQ(point.rewardMultiplierText->text(), expected[index].reward) << index;
        EXPECT_EQ(point.energyCountText->text(), expected[index].energy) << index;
        EXPECT_EQ(point.selected->activeSelf(), expected[index].selected) << index;
        EXPECT_EQ(point.unselected->activeSelf(), expected[index].unselected) << index;
        EXPECT_EQ(point.passed->activeSelf(), expected[index].passed) << index;
        EXPECT_FLOAT_EQ(RewardScale(point), expected[index].scale) << index;
        EXPECT_FLOAT_EQ(point.energyGroup->transform()->localScale().x, expected[index].scale) << index;
    }
    EXPECT_FALSE(Point(3).gameObject()->activeSelf()) << "a point past the tiers is hidden";
}

TEST_F(UIEnergyMultiplierPointsTest, AStoredIndexPastTheTiersChoosesTheLastOne) {
    // Three tiers end at index 2, so 7 is shown as tier 2 and tier 1 counts as passed.
    DataManager::PlayerData->SelectedEnergyMultiplierTier = 7;
    selector->Refresh();
    EXPECT_TRUE(Point(2).selected->activeSelf());
    EXPECT_TRUE(Point(1).passed->activeSelf());
}

TEST_F(UIEnergyMultiplierPointsTest, ASmoothChoiceGrowsTheNewPointAndShrinksTheOldOneOverAQuarterSecond) {
    // Settles the selector on the new account's tier 0 first, so that the next Refresh sees a
    // change and animates it.
    selector->Refresh();
    DataManager::PlayerData->SelectedEnergyMultiplierTier = 2;
    selector->Refresh();
    // No frame has passed since the Refresh, so these two checks read the starting values of the
    // animation: the text still at 1.0 and the dot already set to 0.5.
    EXPECT_FLOAT_EQ(RewardScale(Point(2)), 1.0f) << "the tween starts from the current scale";
    EXPECT_FLOAT_EQ(Point(2).selected->transform()->localScale().x, 0.5f) << "the dot pops in";
    host.Step(static_cast<int>(0.3f / host.frameSeconds()) + 2);
    EXPECT_FLOAT_EQ(RewardScale(Point(2)), 1.3f);
    // The point given up ends at the plain scale, so two points do not stay enlarged together.
    EXPECT_FLOAT_EQ(RewardScale(Point(0)), 1.0f);
    EXPECT_FLOAT_EQ(Point(2).selected->transform()->localScale().x, 1.0f);
}

TEST(MainmenuRewardMultiplierPointLabelTest, KeepsAtMostTwoDecimalsWithoutTrailingZeros) {
    // 2.0 loses its zeros along with the decimal point, while 10 guards the whole part: stripping
    // zeros without regard to the point would turn it into x1.
    const std::pair<float, const char*> cases[] = {
        {1.5f, "x1.5"}, {2.0f, "x2"}, {2.25f, "x2.25"}, {10.0f, "x10"}};
    for (const auto& [multiplier, label] : cases)
        EXPECT_EQ(MainmenuRewardMultiplierPoint::RewardMultiplierLabel(multiplier), label) << multiplier;
}

}  // namespace
}  // namespace game
