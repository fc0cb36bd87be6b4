/*
 * Works out what a notice says about a locked feature and whether it shows an icon. Each test runs
 * the notice through Told, mostly after writing milestones into the progression fixture, and
 * compares the finished English text, so the milestone choice, the arithmetic and the localisation
 * terms are checked together. The notice reaches the condition through the function the
 * constructor links into LayerOpenerLinks, which has to be set before the first InitData.
 */
#include "ui/layers/ui_new_feature_unlock_require_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/ui/rect_transform.h"
#include "progression/feature_unlock_condition.h"
#include "progression/progression_bar_fixture.h"
#include "ui/layers/layer_opener_links.h"

namespace game::testing {
namespace {

// A notice with its icon and text over stages 1 (2 waves) and 2 (3 waves) of the fixture, 3 (10 waves) and
// 4 (8 waves) and 5 (none), the progression's condition linked in.
class UINewFeatureUnlockRequireLayerTest : public ProgressionBarFixture {
protected:
    UINewFeatureUnlockRequireLayerTest() {
        // Round brackets give ten entries of 1; braces would give a list of the two numbers 10 and
        // 1. The number of waves is what the percentages are taken of.
        holder->StageDatabase->Stages.push_back(StageOfWaves(3, std::vector<int>(10, 1)));
        holder->StageDatabase->Stages.push_back(StageOfWaves(4, std::vector<int>(8, 1)));
        holder->StageDatabase->Stages.push_back(StageOfWaves(5, {}));
        LayerOpenerLinks::Get().DescribeFeatureUnlockCondition = &FeatureUnlockCondition::Describe;
        engine::Localization& terms = engine::Localization::Main();
        terms.SetTerm("en", "feature_unlock_condition_percent", "{0}: {1}% of stage {2}");
        terms.SetTerm("en", "feature_unlock_condition_stage", "{0}: stage {1}");
        terms.SetTerm("en", "feature_unlock_condition_runs", "{0} after {1} runs");
        terms.SetTerm("en", "nav_shop", "Shop");
        terms.SetTerm("en", "heroes", "Heroes");
        terms.SetTerm("en", "heroes_told", "The hero screen");
        engine::GameObject* object = engine::GameObject::Create("notice");
        notice = object->AddComponent<UINewFeatureUnlockRequireLayer>();
        engine::GameObject* text = engine::GameObject::Create("text");
        text->SetParent(object, false);
        text->AddComponent<engine::RectTransform>();
        notice->textDesFeatureUnlock = text->AddComponent<engine::Text>();
        engine::GameObject* icon = engine::GameObject::Create("icon");
        icon->SetParent(object, false);
        icon->AddComponent<engine::RectTransform>();
        notice->iconFeatureUnlock = icon->AddComponent<engine::Image>();
        notice->featureIconMappings = {{LayerType::HeroLayer, "icons/hero"}};
    }

    // One notice serves call after call, so each InitData has to replace the text and the icon
    // state the last one left.
    std::string Told(LayerType target) {
        notice->InitData(target, false);
        return notice->textDesFeatureUnlock->text();
    }

    UINewFeatureUnlockRequireLayer* notice = nullptr;
};

TEST_F(UINewFeatureUnlockRequireLayerTest, TheConditionIsTheMilestonesShareOfItsStageOrTheStageAfterIt) {
    struct Case {
        int stage;
        int wave;
        std::string waveId;
        std::string told;
    };
    // Wave 5 of 10 is 50%. Wave 10 of 10 is the whole stage, so the next stage is named, and wave
    // 12 is treated alike. Wave 0 counts as wave 1, giving 10%. A wave id takes the place of the
    // number: w10 is the last wave, while W99 matches none and leaves the text empty.
    const std::vector<Case> cases = {{3, 5, "", "Heroes: 50% of stage 3"},
                                     {3, 10, "", "Heroes: stage 4"},
                                     {3, 12, "", "Heroes: stage 4"},
                                     {4, 1, "", "Heroes: 12% of stage 4"},  // 12.5 to the even neighbour
                                     {3, 0, "", "Heroes: 10% of stage 3"},
                                     {3, 1, "w10", "Heroes: stage 4"},
                                     {3, 1, "W99", ""},
                                     {5, 1, "", ""}};  // a stage without waves
    for (const Case& c : cases) {
        Milestones() = {LayerMilestone(1, c.stage, c.wave, LayerType::HeroLayer)};
        Milestones()[0]->FeatureName = "heroes";
        Milestones()[0]->TargetWaveId = c.waveId;
        EXPECT_EQ(Told(LayerType::HeroLayer), c.told) << c.stage << " wave " << c.wave << " " << c.waveId;
    }
}

TEST_F(UINewFeatureUnlockRequireLayerTest, TheFirstDescribedMilestoneWinsElseTheFirst) {
    Milestones() = {LayerMilestone(1, 3, 5, LayerType::HeroLayer),
                    LayerMilestone(2, 3, 10, LayerType::HeroLayer),
                    LayerMilestone(3, 4, 1, LayerType::HeroLayer)};
    for (const auto& milestone : Milestones()) milestone->FeatureName = "heroes";
    EXPECT_EQ(Told(LayerType::HeroLayer), "Heroes: 50% of stage 3") << "none described: the first";
    // The second milestone is now the first with a description, which stands in for the feature's
    // name; its wave 10 of 10 gives stage 4. The third would have given 12% of stage 4.
    Milestones()[1]->Description = "heroes_told";
    Milestones()[2]->Description = "heroes_told";
    EXPECT_EQ(Told(LayerType::HeroLayer), "The hero screen: stage 4");
}

TEST_F(UINewFeatureUnlockRequireLayerTest, TheShopCountsRunsAndOnlyMappedFeaturesShowAnIcon) {
    EXPECT_EQ(Told(LayerType::ShopLayer), "Shop after 5 runs");
    EXPECT_FALSE(notice->iconFeatureUnlock->enabled());
    // The text and the icon are settled apart: without a milestone the text is empty, yet the
    // mapped icon still shows.
    EXPECT_EQ(Told(LayerType::HeroLayer), "") << "no milestone";
    EXPECT_TRUE(notice->iconFeatureUnlock->enabled());
    EXPECT_EQ(notice->iconFeatureUnlock->sprite(), "icons/hero");
}

}  // namespace
}  // namespace game::testing
