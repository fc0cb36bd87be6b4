/*
 * Checks how a milestone config ties together its kind, its target object and its legacy fields.
 * The tests first set those fields by hand and read back the id and target, then load milestones
 * from JSON, where the target's own type number picks the class to build. A target is also made
 * from the legacy fields when the file gives none or the kind changes. The last test loads the
 * shipped content and holds its milestones against the shipped stage database.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "config/builtin/builtin_content.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/progression_unlock/progression_unlock_target_factory.h"
#include "engine/test_host.h"

namespace game {
namespace {

// No row sets a stage, yet each expected id holds stage-1, so that part comes from the config's
// default. Ids of this form must stay stable, down to their separators and case.
TEST(ProgressionMilestoneConfigTest, LegacyIdNamesTheTargetStageAndWave) {
    struct Case {
        ProgressionUnlockTargetType kind;
        LayerType layer;
        int slot;
        int wave;
        const char* waveId;
        const char* id;
    };
    // A non-blank wave id is trimmed and wins over the number: wave 2 with " Boss " ends in
    // wave-Boss, while an empty id falls back to the number, even when that is 0. Kind 9 lies
    // outside the enum and must still give an id, with "unknown" as its target part.
    const Case cases[] = {
        {ProgressionUnlockTargetType::Layer, LayerType::ShopLayer, 1, 7, "", "unlock-shop-stage-1-wave-7"},
        {ProgressionUnlockTargetType::Layer, LayerType::EnergyChallengeLayer, 1, 2, " Boss ",
         "unlock-energychallenge-stage-1-wave-Boss"},
        {ProgressionUnlockTargetType::PetEquipSlot, LayerType::None, 2, 3, "",
         "unlock-pet-slot-2-stage-1-wave-3"},
        {ProgressionUnlockTargetType::GameSpeed, LayerType::None, 1, 0, "",
         "unlock-game-speed-3-stage-1-wave-0"},
        {ProgressionUnlockTargetType::Fortune, LayerType::None, 1, 1, "", "unlock-fortune-1-stage-1-wave-1"},
        {static_cast<ProgressionUnlockTargetType>(9), LayerType::None, 1, 1, "",
         "unlock-unknown-stage-1-wave-1"},
    };
    for (const Case& c : cases) {
        ProgressionMilestoneConfig milestone;
        milestone.UnlockTargetType = c.kind;
        // The legacy fields are filled in after the kind, and the id must still reflect them.
        milestone.legacyTargetLayerType = c.layer;
        milestone.legacyTargetPetSlotIndex = c.slot;
        milestone.TargetWaveNumber = c.wave;
        milestone.TargetWaveId = c.waveId;
        EXPECT_EQ(milestone.LegacyStringId(), c.id);
    }
}

TEST(ProgressionMilestoneConfigTest, ChangingTheKindMakesATargetFromTheLegacyFields) {
    ProgressionMilestoneConfig milestone;
    milestone.MilestoneId = 12;
    milestone.SetTargetLayerType(LayerType::PetLayer);
    EXPECT_EQ(milestone.TargetLayerType(), LayerType::PetLayer);
    // Deliberately out of range: slot indexes end at 2, so 7 must come back as 2 once a pet slot
    // target is made from it.
    milestone.legacyTargetPetSlotIndex = 7;

    // Only the kind is assigned here. The getters below must notice that the layer target no
    // longer fits and answer with a pet slot target instead, which has no layer to report.
    milestone.UnlockTargetType = ProgressionUnlockTargetType::PetEquipSlot;
    ASSERT_NE(milestone.GetUnlockTarget<PetEquipSlotProgressionUnlockConfig>(), nullptr);
    EXPECT_EQ(milestone.TargetPetSlotIndex(), 2) << "clamped to the last slot";
    EXPECT_EQ(milestone.TargetLayerType(), LayerType::None);

    // Switching back must bring PetLayer again. The layer was given only through
    // SetTargetLayerType, so its value has to outlive the target that the pet slot kind replaced.
    milestone.UnlockTargetType = ProgressionUnlockTargetType::Layer;
    EXPECT_EQ(milestone.TargetLayerType(), LayerType::PetLayer);
    EXPECT_EQ(milestone.StableId(), "12");

    // No class exists for kind 9, so the target is null rather than a leftover of the previous
    // kind. Code that reads UnlockTarget() has to allow for this.
    milestone.UnlockTargetType = static_cast<ProgressionUnlockTargetType>(9);
    EXPECT_EQ(milestone.UnlockTarget(), nullptr);
    EXPECT_FALSE(milestone.HasValidUnlockTarget());
}

TEST(ProgressionMilestoneConfigTest, AConfigurationFileMakesEachTargetOfItsKind) {
    engine::TestHost host;
    // Enums are stored as numbers: layer 6 reads as ShopLayer, action 2 as ClaimAll, speed 1 as X2
    // and fortune 2 as Pet. The sixth milestone has no unlockTarget object, so its slot can only
    // come from the legacy field.
    std::ofstream(host.dataFolder() / "Bar.json") << R"({"ShopUnlockCompletedRuns": 2, "Milestones": [
        {"MilestoneId": 1, "UnlockTargetType": 0, "unlockTarget": {"type": 0, "TargetLayerType": 6}},
        {"MilestoneId": 2, "UnlockTargetType": 1, "unlockTarget": {"type": 1, "TargetPetSlotIndex": 0}},
        {"MilestoneId": 3, "UnlockTargetType": 2, "unlockTarget": {"type": 2, "Actions": 2}},
        {"MilestoneId": 4, "UnlockTargetType": 3, "unlockTarget": {"type": 3, "Speeds": 1}},
        {"MilestoneId": 5, "UnlockTargetType": 4, "unlockTarget": {"type": 4, "Fortune": 2}},
        {"MilestoneId": 6, "UnlockTargetType": 1, "legacyTargetPetSlotIndex": 2}]})";
    // One target of an unknown type makes the whole load fail; the milestone is not skipped.
    std::ofstream(host.dataFolder() / "Unknown.json") << R"({"Milestones": [{"unlockTarget": {"type": 9}}]})";
    const auto config = ProgressionBarConfigSO::Load(host.dataFolder(), "Bar");
    ASSERT_TRUE(config);
    const auto& milestones = *config->Milestones;
    ASSERT_EQ(milestones.size(), 6u);
    EXPECT_EQ(config->ShopUnlockCompletedRuns, 2);
    EXPECT_EQ(milestones[0]->TargetLayerType(), LayerType::ShopLayer);
    EXPECT_EQ(milestones[1]->TargetPetSlotIndex(), 0);
    EXPECT_EQ(milestones[2]->GetUnlockTarget<RogueLikeActionProgressionUnlockConfig>()->Actions,
              RogueLikeRewardedAction::ClaimAll);
    EXPECT_EQ(milestones[3]->GetUnlockTarget<GameSpeedProgressionUnlockConfig>()->Speeds,
              GameSpeedOption::X2);
    EXPECT_EQ(milestones[4]->GetUnlockTarget<FortuneProgressionUnlockConfig>()->Fortune, FortuneType::Pet);
    EXPECT_EQ(milestones[5]->TargetPetSlotIndex(), 2) << "made from the legacy slot";
    // None is not a layer to look for, so asking for it answers false even though layer milestones
    // exist.
    EXPECT_TRUE(config->HasLayerUnlockMilestone(LayerType::ShopLayer));
    EXPECT_FALSE(config->HasLayerUnlockMilestone(LayerType::None));
    EXPECT_TRUE(config->HasRogueLikeActionMilestone(RogueLikeRewardedAction::ClaimAll));
    EXPECT_FALSE(config->HasRogueLikeActionMilestone(RogueLikeRewardedAction::Reroll));
    // Slot 2 is known only from the sixth milestone, so the lookup has to see targets made from
    // legacy fields too. The second milestone has slot 0, which leaves slot 1 without one.
    EXPECT_TRUE(config->HasPetSlotUnlockMilestone(2));
    EXPECT_FALSE(config->HasPetSlotUnlockMilestone(1));
    EXPECT_FALSE(ProgressionBarConfigSO::Load(host.dataFolder(), "Unknown")) << "no class for the kind";
}

// Every shipped milestone can be reached in the shipped campaign, and the shop is milestone 1.
TEST(ProgressionMilestoneConfigTest, TheShippedMilestonesAreReachable) {
    engine::TestHost host;
    const std::filesystem::path content(OSTIV_CONTENT_DIR);
    const auto config = ProgressionBarConfigSO::Load(content, "ProgressionBarConfig");
    const BuiltInContent builtIn = BuiltInContent::Load(content);
    ASSERT_TRUE(config && builtIn.StageDatabase);
    for (const auto& milestone : *config->Milestones) {
        // Names the milestone in a failure message, since the loop gives no other hint which one
        // broke.
        SCOPED_TRACE(milestone->StableId());
        EXPECT_TRUE(milestone->HasValidUnlockTarget());
        // Finding the enemy kill count needs the milestone's stage and wave to exist in the stage
        // database, so a milestone pointing past the shipped campaign fails here.
        EXPECT_TRUE(
            ProgressionBarConfigSO::TryGetTargetEnemyKills(milestone.get(), builtIn.StageDatabase.get()));
    }
    const ProgressionMilestoneConfig* shop = config->FindLayerMilestone(LayerType::ShopLayer);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->MilestoneId, 1);
}

}  // namespace
}  // namespace game
