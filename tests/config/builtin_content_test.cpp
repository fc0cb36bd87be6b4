/*
 * Loads the shipped content and checks that its parts fit together: stages refer to enemies that
 * exist, each stage has a map, and each currency finds its own drop. A second test loads from a
 * folder that does not exist. Content authors meet these rules when they edit the data, as no game
 * code runs a stage here.
 */
#include "config/builtin/builtin_content.h"

#include <gtest/gtest.h>

#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "run/economy_control.h"

namespace game {
namespace {

TEST(BuiltInContentTest, ShippedCampaignIsCompleteAndGrowsHarder) {
    engine::TestHost host;
    BuiltInContent content = BuiltInContent::Load(OSTIV_CONTENT_DIR);
    ASSERT_TRUE(content.StageDatabase && content.EnemyDatabase && content.UserSegmentConfig &&
                content.LevelConfig && content.MapDatabase && content.EconomyDatabase);
    const auto& stages = content.StageDatabase->Stages;
    ASSERT_GE(stages.size(), 10u);
    int previousEnemies = 0;
    const StageConfigSO* previous = nullptr;
    for (size_t i = 0; i < stages.size(); ++i) {
        ASSERT_TRUE(stages[i]) << i;
        const StageConfigSO& stage = *stages[i];
        // Ids start at 1 and follow the list without gaps, so index 0 holds stage 1.
        EXPECT_EQ(stage.StageID, static_cast<int>(i + 1));
        ASSERT_FALSE(stage.StageEnemyConfigs.empty());
        EXPECT_EQ(stage.StageEnemyConfigs.back()->WaveType, WaveType::Boss) << stage.StageID;
        // The enemy count has to rise strictly, while the multipliers below may stay level.
        // Starting from 0, the first stage needs at least one enemy.
        EXPECT_GT(stage.TotalEnemyCount(), previousEnemies) << stage.StageID;
        previousEnemies = stage.TotalEnemyCount();
        // No stage's own multipliers fall below the stage before it.
        if (previous != nullptr) {
            EXPECT_GE(stage.StageMultiplier, previous->StageMultiplier) << stage.StageID;
            EXPECT_GE(stage.EnemyHealthMultiplier, previous->EnemyHealthMultiplier) << stage.StageID;
            EXPECT_GE(stage.EnemyDamageMultiplier, previous->EnemyDamageMultiplier) << stage.StageID;
        }
        previous = &stage;
        for (const auto& wave : stage.StageEnemyConfigs)
            for (const auto& entry : wave->WayEnemies) {
                EXPECT_TRUE(content.EnemyDatabase->GetEnemyConfig(entry->EnemyID)) << entry->EnemyID;
                EXPECT_TRUE(content.EnemyDatabase->GetEnemyPrefab(entry->EnemyID)) << entry->EnemyID;
            }
        EXPECT_TRUE(content.MapDatabase->GetMapTemplateOrDefault(stage.StageID));
    }
    EXPECT_EQ(content.LevelConfig->LevelConfigDataList.size(), 50u);
    // A level beyond the 50 in the list is led back to one that exists.
    EXPECT_EQ(content.LevelConfig->GetLevelToLoad(75), 45);
    // Every currency has a drop template of its own kind.
    const std::shared_ptr<engine::TemplateLibrary> drops =
        EconomyControl::LoadTemplates(std::filesystem::path(OSTIV_CONTENT_DIR) / "DropTemplates");
    // The templates are loaded apart from the content, so they are bound before the loop asks for
    // prefabs.
    content.EconomyDatabase->BindTemplates(*drops);
    // The loop counts from 0 up to Diamond, so a currency placed after Diamond in the enum would
    // go unchecked.
    for (int type = 0; type <= static_cast<int>(EconomyType::Diamond); ++type) {
        const engine::GameObject* prefab = content.EconomyDatabase->GetPrefab(static_cast<EconomyType>(type));
        ASSERT_NE(prefab, nullptr) << type;
        const auto* drop = prefab->GetComponent<EconomyControl>();
        ASSERT_NE(drop, nullptr) << type;
        EXPECT_EQ(static_cast<int>(drop->economyType), type);
    }
}

TEST(BuiltInContentTest, MissingFolderGivesNoObjects) {
    engine::TestHost host;
    const BuiltInContent content = BuiltInContent::Load(host.dataFolder() / "nothing-here");
    // Missing files leave null pointers and throw nothing, so a caller has to test each object
    // before using it.
    EXPECT_FALSE(content.StageDatabase || content.EnemyDatabase || content.LevelConfig);
}

}  // namespace
}  // namespace game
