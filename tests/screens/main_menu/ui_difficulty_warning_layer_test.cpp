/*
 * Shows the difficulty warning through a LayerManager and checks which banner plays for a stage,
 * when the warning closes itself, and how it behaves when closed early or covered by a popup. The
 * fixture registers layer builders in a catalogue and shows the main menu as the root; a test then
 * writes the stage into the static player data and asks the manager for the warning. Shows and
 * closes need a few stepped frames before their result is read. The player data is shared with the
 * code under test, so the fixture creates it and drops it again.
 */
#include "screens/main_menu/ui_difficulty_warning_layer.h"

#include <gtest/gtest.h>

#include <memory>

#include "config/config_holder.h"
#include "config/level_config.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "screens/main_menu/difficult_warning_animation.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game::testing {
namespace {

constexpr int kFramesPerGroup = 3;

// A banner under the warning: its own canvas group and a stripe laid out 10 wide.
DifficultWarningAnimation* AddBanner(engine::GameObject& layer, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetParent(&layer, false);
    object->AddComponent<engine::RectTransform>();
    auto* banner = object->AddComponent<DifficultWarningAnimation>();
    banner->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    engine::GameObject* stripe = engine::GameObject::Create("stripe");
    stripe->SetParent(object, false);
    auto* stripeRect = stripe->AddComponent<engine::RectTransform>();
    // The width of 10 is the baseline that the banner test compares the animated stripe with.
    stripeRect->SetSizeDelta({10.0f, 4.0f});
    banner->barrierTrans1 = stripeRect;
    return banner;
}

// The main menu as the root, the warning with both banners and a plain popup; stage 1 is Hard, 2 Extreme.
class UIDifficultyWarningLayerTest : public ::testing::Test {
protected:
    UIDifficultyWarningLayerTest() {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->LevelConfigSO = std::make_shared<LevelConfigSO>();
        holder->LevelConfigSO->LevelConfigDataList = {{1, 0, "", LevelType::Hard},
                                                      {2, 0, "", LevelType::Extreme}};
        catalogue->Add(LayerType::MainMenuLayer, [](engine::GameObject& object, LayerType type) {
            return object.AddComponent<LayerBase>(type);
        });
        catalogue->Add(LayerType::PopupRewardLayer, [](engine::GameObject& object, LayerType type) {
            return object.AddComponent<LayerBase>(type);
        });
        // Both banners are linked before the layer is returned, so the manager never receives a
        // warning without them.
        catalogue->Add(LayerType::DifficultyWarningLayer, [](engine::GameObject& object, LayerType) {
            auto* warning = object.AddComponent<UIDifficultyWarningLayer>();
            warning->hardAnimation = AddBanner(object, "hard");
            warning->extremeAnimation = AddBanner(object, "extreme");
            return warning;
        });
        layers = engine::GameObject::Create("layers")->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        // The root counts as a showing group: 1 means the menu alone, 2 the menu and the warning,
        // 3 a popup on top as well.
        layers->ShowGroupLayerAsync(Group(LayerGroupType::Root, LayerType::MainMenuLayer));
        host.Step(kFramesPerGroup);
    }
    ~UIDifficultyWarningLayerTest() override { DataManager::PlayerData.reset(); }

    static ShowLayerGroupDataPtr Group(LayerGroupType type, LayerType layer) {
        auto group = std::make_shared<ShowLayerGroupData>();
        group->LayerGroupType = type;
        group->AddLayer(layer);
        return group;
    }
    // The stage has to be written first, because the show call takes no stage and the choice of
    // banner rests on LevelProgress. The cast is unchecked but fits, since the catalogue builds
    // this type for the warning; a null layer stays null through it.
    UIDifficultyWarningLayer* ShowWarning(int stage) {
        DataManager::PlayerData->LevelProgress = stage;
        layers->ShowDifficultyWarningLayer();
        host.Step(kFramesPerGroup);
        return static_cast<UIDifficultyWarningLayer*>(
            layers->GetLayerBase(LayerType::DifficultyWarningLayer));
    }
    // Truncates and adds one frame, so at least the requested time passes: with 0.02 s frames,
    // 0.05 s gives 2 + 1 = 3 frames, or 0.06 s.
    void StepSeconds(float seconds) { host.Step(static_cast<int>(seconds / host.frameSeconds()) + 1); }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the other members.
    engine::TestHost host;
    std::shared_ptr<LayerCatalogue> catalogue = std::make_shared<LayerCatalogue>();
    LayerManager* layers = nullptr;
};

TEST_F(UIDifficultyWarningLayerTest, AHardStagePlaysTheHardBannerAndHarderOnesTheExtremeOne) {
    for (const auto& [stage, hard] : {std::pair{1, true}, std::pair{2, false}}) {
        UIDifficultyWarningLayer* warning = ShowWarning(stage);
        ASSERT_NE(warning, nullptr);
        host.Step(2);
        EXPECT_EQ(warning->hardAnimation->IsPlaying(), hard) << stage;
        EXPECT_EQ(warning->extremeAnimation->IsPlaying(), !hard) << stage;
        const DifficultWarningAnimation& banner =
            hard ? *warning->hardAnimation.Get() : *warning->extremeAnimation.Get();
        // The stripe heads from 100 x 10 = 1000 down to 10, so a width above 10 shows that the
        // animation has hold of it and has not finished.
        EXPECT_GT(banner.barrierTrans1->sizeDelta().x, 10.0f)
            << "the stripe shrinks from 100 times its width";
        StepSeconds(warning->TimeDelayShow + warning->TimeShowDuration);
        EXPECT_EQ(layers->ShowingGroupCount(), 1) << "the warning closed itself";
        // Lets the close finish before the next stage shows the warning on the same manager.
        host.Step(kFramesPerGroup);
    }
}

TEST_F(UIDifficultyWarningLayerTest, AnEarlyCloseCancelsTheAutoHideAndFadesTheBanner) {
    UIDifficultyWarningLayer* warning = ShowWarning(1);
    host.Step(2);
    layers->CloseLastLayerGroup();
    host.Step(kFramesPerGroup);
    // The pointer from before the close is still read here and below, so the test relies on the
    // layer object outliving its close.
    EXPECT_FALSE(warning->hardAnimation->IsPlaying());
    // The popup gives a leftover timer something to close: had the auto-hide survived, it would
    // take down whatever group is on top by then.
    layers->ShowGroupLayerAsync(Group(LayerGroupType::Popup, LayerType::PopupRewardLayer));
    host.Step(kFramesPerGroup);
    StepSeconds(warning->TimeDelayShow + warning->TimeShowDuration);
    EXPECT_TRUE(layers->IsTopLayer(LayerType::PopupRewardLayer)) << "the cancelled auto-hide closes nothing";
    EXPECT_FLOAT_EQ(warning->hardAnimation->canvasGroup->alpha(), 0.0f);
}

TEST_F(UIDifficultyWarningLayerTest, APopupStackedOverTheWarningStaysOpenAndTheWarningClosesAfterIt) {
    UIDifficultyWarningLayer* warning = ShowWarning(1);
    StepSeconds(warning->TimeDelayShow);
    // Opened after the delay but within the show duration, so the auto-hide comes due while the
    // warning is covered.
    layers->ShowGroupLayerAsync(Group(LayerGroupType::Popup, LayerType::PopupRewardLayer));
    host.Step(kFramesPerGroup);
    StepSeconds(warning->TimeShowDuration + 1.0f);
    EXPECT_TRUE(layers->IsTopLayer(LayerType::PopupRewardLayer)) << "the reward popup keeps its own close";
    EXPECT_EQ(layers->ShowingGroupCount(), 3);

    layers->CloseLastLayerGroup();
    // Two closes follow one another here, the popup's and then the warning's, hence twice the
    // usual frames.
    host.Step(kFramesPerGroup * 2);
    EXPECT_EQ(layers->ShowingGroupCount(), 1) << "the warning closed once on top again";
}

}  // namespace
}  // namespace game::testing
