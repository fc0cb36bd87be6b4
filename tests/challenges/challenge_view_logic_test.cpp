/*
 * Takes the challenge view logic from its unbound state up to a complete blitz. The first tests
 * query views straight from the factory or bound through SetUpData, covering tracking names,
 * reward lists and unlock texts. The blitz fixture adds a saved player, a layer manager and a
 * popup that records what it is given. Its tests call Blitz first, read the balances next, and
 * only then step the host so that popups can appear, which keeps granting apart from showing.
 */
#include "challenges/challenge_view_logic.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "challenges/challenge_progress_service.h"
#include "challenges/challenge_test_chests.h"
#include "data/economy/economy_fixture.h"
#include "data/records/challenge_progress_data.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "progression/progression_bar_fixture.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/open_chest_popup_base.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {
namespace {

// Copies the items out of their pointers so that a comparison looks at contents rather than
// addresses. Each entry is dereferenced unchecked, so the list must hold no null.
std::vector<RewardItem> ViewRewardValues(const RewardList& list) {
    std::vector<RewardItem> values;
    for (const RewardItemPtr& item : list) values.push_back(*item);
    return values;
}

TEST(ChallengeViewLogicTest, TheFactoryMakesOneKindPerTypeAndUnboundItAnswersNothing) {
    EXPECT_FALSE(ChallengeViewFactory::Has(ChallengeType::None));
    EXPECT_EQ(ChallengeViewFactory::Get(ChallengeType::None), nullptr);
    for (const ChallengeType type : {ChallengeType::Energy, ChallengeType::Equipment, ChallengeType::Pet}) {
        std::unique_ptr<ChallengeViewLogicBase> view = ChallengeViewFactory::Get(type);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->type, type);
        // The cast ties the run mode to the enumerator's number, so renumbering ChallengeType
        // changes the expected run mode as well.
        EXPECT_EQ(view->RunModeType(), static_cast<int32_t>(type));
        EXPECT_EQ(view->NameKey(), "");
        EXPECT_EQ(view->UnlockTextKey(), "");
        EXPECT_EQ(view->TextConditionUnlock(), "");
        EXPECT_EQ(view->GetUnlockTextKind(), ChallengeViewLogicBase::UnlockTextKind::Milestone);
        EXPECT_EQ(view->AttemptIcon(), Sprite());
        EXPECT_EQ(view->MaxDifficulty(), 0);
        EXPECT_FALSE(view->CanOpen());
        EXPECT_FALSE(view->CanOpenBlitz(0));
        EXPECT_TRUE(view->GetRewards(1).empty());
        EXPECT_FALSE(view->StartRun(1, false));
        EXPECT_FALSE(view->StartRun(1, true));
    }
}

TEST(ChallengeViewLogicTest, PlayTypesNameTheChallengeAndTheBlitz) {
    const struct {
        ChallengeType type;
        bool blitz;
        const char* expected;
    } cases[] = {{ChallengeType::Energy, false, "energy_challenge"},
                 {ChallengeType::Equipment, false, "equipment_challenge"},
                 {ChallengeType::Equipment, true, "equipment_challenge_blitz"},
                 {ChallengeType::Pet, true, "pet_challenge_blitz"}};
    // No configuration is bound here, so the tracking name depends on the type and the blitz flag
    // alone. The temporary view lives until the end of the full expression, which covers the
    // comparison.
    for (const auto& row : cases)
        EXPECT_EQ(ChallengeViewFactory::Get(row.type)->GetPlayTypeTracking(row.blitz), row.expected);
}

// Entries of type None or of no amount are left out; the list is the instance's own, refilled each call,
// and holds the configuration's entries themselves.
TEST(ChallengeViewLogicTest, GetRewardsSkipsUnusableEntriesAndRefillsOneList) {
    auto config = std::make_shared<ChallengeConfigSO>();
    config->Difficulties.resize(1);
    // Only the first entry survives the filter: the second has an amount but no type, the third a
    // type but an amount of 0.
    config->Difficulties[0].RepeatableRewards = {
        {RewardType::Gold, 100, 0}, {RewardType::None, 5, 0}, {RewardType::Gem, 0, 0}};
    config->Difficulties[0].FirstClearBonusRewards = {{RewardType::Gem, 3, 0}};
    std::unique_ptr<ChallengeViewLogicBase> view = ChallengeViewFactory::Get(ChallengeType::Energy);
    view->SetUpData(config);
    const std::vector<const ChallengeRewardEntry*>& first = view->GetRewards(1);
    ASSERT_EQ(first.size(), 1u);
    // The list holds pointers into the configuration, not copies. Resizing RepeatableRewards while
    // such a list is in use would leave them dangling.
    EXPECT_EQ(first[0], &config->Difficulties[0].RepeatableRewards[0]);
    EXPECT_EQ(&view->GetRewards(1), &first);
    EXPECT_EQ(first.size(), 1u) << "the second call refilled rather than appended";
    // This call refills the list that first refers to, so first no longer describes rung 1 from
    // here on.
    EXPECT_TRUE(view->GetRewards(2).empty());
    EXPECT_EQ(view->GetBonusRewards(1).size(), 1u);
}

// One row of the unlock text table. The name becomes part of the test's name, so it must be unique
// and free of spaces; the flags, ids and layer go into the configuration, milestoneFeatureName
// goes into the milestone, and the last three fields are the expected answers.
struct UnlockTextCase {
    const char* name;
    bool byStage;
    int32_t stageId;
    bool byFeature;
    LayerType featureLayer;
    const char* milestoneFeatureName;
    ChallengeViewLogicBase::UnlockTextKind kind;
    const char* key;
    const char* condition;
};

// A milestone of stage 3, wave "W2", unlocks the pet screen; its description has no translation.
class ChallengeUnlockTextTest : public testing::ProgressionBarFixture,
                                public ::testing::WithParamInterface<UnlockTextCase> {
protected:
    ChallengeUnlockTextTest() {
        engine::Localization& terms = engine::Localization::Main();
        // The {0} is filled with the place of the milestone. With the two terms below, wave "W2"
        // of stage 3 becomes "Opens at wave W2 stage 3".
        terms.SetTerm("en", "unlock_challenge_at", "Opens at {0}");
        terms.SetTerm("en", "wave", "wave");
        terms.SetTerm("en", "stage", "stage");
        std::shared_ptr<ProgressionMilestoneConfig> pets =
            testing::LayerMilestone(1, 3, 2, LayerType::PetLayer);
        pets->TargetWaveId = "W2";
        pets->Description = "feature_pets_untranslated";
        // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already
        // be used in this constructor.
        pets->FeatureName = GetParam().milestoneFeatureName;
        Milestones().push_back(pets);
    }
};

TEST_P(ChallengeUnlockTextTest, TheKindChoosesTheKeyAndItsArgument) {
    const UnlockTextCase& row = GetParam();
    auto config = std::make_shared<ChallengeConfigSO>();
    // This key comes back only for the Milestone kind; the Stage and Feature kinds answer with
    // fixed keys of their own.
    config->UnlockTextKey = "own_key";
    // The target layer matches the fixture's milestone, which is how the Milestone rows arrive at
    // wave W2 and stage 3.
    config->TargetLayerType = LayerType::PetLayer;
    config->UnlockByStage = row.byStage;
    config->UnlockStageId = row.stageId;
    config->UnlockByFeature = row.byFeature;
    config->UnlockFeatureLayerType = row.featureLayer;
    std::unique_ptr<ChallengeViewLogicBase> view = ChallengeViewFactory::Get(ChallengeType::Pet);
    view->SetUpData(config);
    EXPECT_EQ(view->GetUnlockTextKind(), row.kind);
    EXPECT_EQ(view->UnlockTextKey(), row.key);
    EXPECT_EQ(view->TextConditionUnlock(), row.condition);
}

// The rows fix the precedence: a feature beats a stage, a stage counts only with a nonzero id, and
// otherwise the milestone text is used. The argument of a feature is the milestone's FeatureName;
// when that is blank, or no milestone unlocks the layer, the layer's enumerator name takes its
// place, as in "PetLayer" for the name " ".
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChallengeUnlockTextTest,
    ::testing::Values(UnlockTextCase{"Stage", true, 4, false, LayerType::None, "Pets",
                                     ChallengeViewLogicBase::UnlockTextKind::Stage,
                                     "challenge_unlock_after_stage", "4"},
                      UnlockTextCase{"StageZeroIsNoStage", true, 0, false, LayerType::None, "Pets",
                                     ChallengeViewLogicBase::UnlockTextKind::Milestone, "own_key",
                                     "Opens at wave W2 stage 3"},
                      UnlockTextCase{"FeatureWinsOverStage", true, 4, true, LayerType::PetLayer, "Pets",
                                     ChallengeViewLogicBase::UnlockTextKind::Feature,
                                     "challenge_unlock_after_feature", "Pets"},
                      UnlockTextCase{"FeatureWithABlankName", false, 1, true, LayerType::PetLayer, " ",
                                     ChallengeViewLogicBase::UnlockTextKind::Feature,
                                     "challenge_unlock_after_feature", "PetLayer"},
                      UnlockTextCase{"FeatureWithoutMilestone", false, 1, true, LayerType::HeroEquipmentLayer,
                                     "Pets", ChallengeViewLogicBase::UnlockTextKind::Feature,
                                     "challenge_unlock_after_feature", "HeroEquipmentLayer"}),
    [](const auto& param) { return std::string(param.param.name); });

// Keeps what it is asked to show; its copies share the list. It never closes by itself.
class HeldRewardPopup : public PopupRewardLayerBase {
public:
    void InitData(PopupRewardLayerData data) override { shown->push_back(std::move(data)); }
    // The fixture keeps a pointer to the catalogue's popup while the screen shows a copy of it.
    // Because the vector is held by shared_ptr, what the copy records can be read through the
    // catalogue's object; a plain vector would stay empty there.
    std::shared_ptr<std::vector<PopupRewardLayerData>> shown =
        std::make_shared<std::vector<PopupRewardLayerData>>();
};

// A saved player, screens whose popups stay up until told, silver chests of 7 rubies and gold chests
// that cannot open; an energy challenge (3 attempts a day) cleared to rung 3: rung 1 pays 500 gold and two
// silver chests, rung 2 one silver chest, rung 3 a gold chest.
class ChallengeBlitzTest : public testing::EconomyTest {
protected:
    ChallengeBlitzTest() {
        ConfigHolder& holder = HolderWithEquipment({1});
        testing::InstallRubyAndLockedChests(holder);

        catalogue->Add(LayerType::MainMenuLayer,
                       [](engine::GameObject& object, LayerType type) -> LayerBase* {
                           return object.AddComponent<LayerBase>(type);
                       });
        rewardPopup = dynamic_cast<HeldRewardPopup*>(catalogue->Add(
            LayerType::PopupRewardLayer, [](engine::GameObject& object, LayerType) -> LayerBase* {
                return object.AddComponent<HeldRewardPopup>();
            }));
        catalogue->Add(LayerType::PopupOpenChessEquipment,
                       [](engine::GameObject& object, LayerType) -> LayerBase* {
                           return object.AddComponent<OpenChestPopupBase>();
                       });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        // The manager needs the catalogue before it is asked for the main menu, since the layers
        // it shows are registered there. The steps that follow give the menu time to come up
        // before a test begins.
        layers->layerReferenceSO = catalogue;
        layers->ShowMainMenuLayer();
        host_.Step(3);

        config->ChallengeType = ChallengeType::Energy;
        config->Difficulties.resize(3);
        // Rungs count from 1 while the vector counts from 0, so Difficulties[0] is the rung that
        // Blitz(1) plays.
        for (size_t rung = 0; rung < 3; ++rung)
            config->Difficulties[rung].Difficulty = static_cast<int32_t>(rung) + 1;
        config->Difficulties[0].RepeatableRewards = {{RewardType::Gold, 500, 0}, {RewardType::Chest, 2, 0}};
        config->Difficulties[0].FirstClearBonusRewards = {{RewardType::Gem, 50, 0}};
        config->Difficulties[1].RepeatableRewards = {{RewardType::Chest, 1, 0}};
        config->Difficulties[2].RepeatableRewards = {{RewardType::Chest, 1, 1}};
        // Recording rung 3 alone is enough to open rungs 1 and 2 to a blitz. It leaves the first
        // clear of rung 1 unclaimed and the three attempts unspent, and the tests below count on
        // both.
        ChallengeProgressService::RecordClear(config.get(), 3, false);
        view->SetUpData(config);
    }

    int Attempts() const { return ChallengeProgressService::GetAttemptsRemaining(config.get()); }
    // The chest-opening popup on screen, or none.
    OpenChestPopupBase* ChestPopup() const {
        // dynamic_cast yields null for a null layer as well as for one of another type, so callers
        // need only one check.
        return dynamic_cast<OpenChestPopupBase*>(layers->GetLayerBase(LayerType::PopupOpenChessEquipment));
    }

    // These initialisers run before the constructor body, which already uses the catalogue, the
    // configuration and the view. The two raw pointers are filled in there and are not owned by
    // the fixture.
    std::shared_ptr<testing::LayerCatalogue> catalogue = std::make_shared<testing::LayerCatalogue>();
    HeldRewardPopup* rewardPopup = nullptr;
    LayerManager* layers = nullptr;
    std::shared_ptr<ChallengeConfigSO> config = std::make_shared<ChallengeConfigSO>();
    std::unique_ptr<ChallengeViewLogicBase> view = ChallengeViewFactory::Get(ChallengeType::Energy);
};

// The attempt, the clear and every reward, chest contents included, are saved before the first popup
// shows: a game killed while it is up keeps them. The popups only show what was granted.
TEST_F(ChallengeBlitzTest, GrantsEverythingBeforeThePopupsThatOnlyShowIt) {
    ASSERT_TRUE(view->Blitz(1));
    // The record is read before the host is stepped, so whatever it contains was saved by the
    // Blitz call itself and not by a popup.
    const std::optional<PlayerData> saved = SavedRecord();
    ASSERT_TRUE(saved && saved->ChallengeProgressList && saved->GameResources);
    const Nested<ChallengeProgressData>* progress = saved->ChallengeProgressList->Find(ChallengeType::Energy);
    ASSERT_TRUE(progress != nullptr && *progress);
    EXPECT_EQ((*progress)->AttemptsRemaining, 2);
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Gold), 500);
    // Two silver chests at 7 rubies each make 14, although neither has been revealed yet.
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Ruby), 14);
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Gem), 0)
        << "a blitz grants no first-clear bonus";
    EXPECT_TRUE(ChallengeProgressService::IsFirstClear(config.get(), 1)) << "nor marks it claimed";

    host_.Step(5);
    ASSERT_EQ(rewardPopup->shown->size(), 1u);
    // This reference points into the shared vector, and a later push_back may move its elements.
    // It is therefore not used after the step that brings the second popup.
    const PopupRewardLayerData& popup = rewardPopup->shown->front();
    EXPECT_EQ(ViewRewardValues(popup.RewardItems),
              (std::vector<RewardItem>{{RewardType::Gold, 0, 500, RarityType::Common},
                                       {RewardType::Chest, 0, 2, RarityType::Common}}));
    EXPECT_EQ(ChestPopup(), nullptr) << "the chests are revealed after the reward popup";
    // The recording popup never closes itself, so the test runs the close action by hand; that is
    // what lets the chest popup follow.
    popup.CloseAction();
    host_.Step(5);
    ASSERT_NE(ChestPopup(), nullptr);
    ASSERT_TRUE(ChestPopup()->rewardResults());
    EXPECT_EQ(ChestPopup()->rewardResults()->size(), 2u);
    EXPECT_EQ(ChestPopup()->chestKeyTypes(), (std::vector<KeyType>{KeyType::Silver, KeyType::Silver}));
    // Passing true reports the reveal as skipped, which leads to the summary popup checked next.
    ChestPopup()->closedCallback()(true);
    host_.Step(5);
    ASSERT_EQ(rewardPopup->shown->size(), 2u) << "a skipped reveal shows its summary";
    ASSERT_TRUE(rewardPopup->shown->back().ChestRewards);
    EXPECT_EQ(rewardPopup->shown->back().ChestRewards->size(), 2u);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Ruby), 14) << "the reveal granted nothing more";
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 500);
}

TEST_F(ChallengeBlitzTest, OnlyChestsAreRevealedAtOnce) {
    ASSERT_TRUE(view->Blitz(2));
    // Rung 2 pays a single silver chest, hence 7 rubies. With nothing else to present, the reward
    // popup is left out and the chest popup comes first.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Ruby), 7);
    host_.Step(5);
    EXPECT_TRUE(rewardPopup->shown->empty());
    ASSERT_NE(ChestPopup(), nullptr);
    EXPECT_EQ(ChestPopup()->rewardResults()->size(), 1u);
    EXPECT_EQ(Attempts(), 2);
}

// A rung above the highest cleared, no attempt left, or rewards the reward path refuses (a gold chest that
// cannot open): false, and nothing is spent, granted or shown.
TEST_F(ChallengeBlitzTest, ARefusedBlitzChangesNothing) {
    const struct {
        const char* name;
        int32_t difficulty;
        int attemptsLeft;
    } cases[] = {{"NotCleared", 4, 3}, {"NoAttemptLeft", 1, 0}, {"UngrantableChest", 3, 3}};
    // The attempts are written directly for each row, so no row depends on what an earlier one
    // left behind. Rung 4 lies above the cleared rung 3, rung 1 has no attempt left, and rung 3
    // pays the gold chest.
    for (const auto& row : cases) {
        ChallengeProgressService::GetProgress(config.get())->AttemptsRemaining = row.attemptsLeft;
        EXPECT_FALSE(view->Blitz(row.difficulty)) << row.name;
        // StartRun with the blitz flag has to refuse the same cases as calling Blitz directly.
        EXPECT_FALSE(view->StartRun(row.difficulty, true)) << row.name;
        EXPECT_EQ(Attempts(), row.attemptsLeft) << row.name;
        EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 0) << row.name;
    }
    // Popups appear only as the host steps, so checking without these frames would prove nothing.
    // One check after the loop covers all the rows.
    host_.Step(5);
    EXPECT_TRUE(rewardPopup->shown->empty());
    EXPECT_EQ(ChestPopup(), nullptr);
}

}  // namespace
}  // namespace game
