/*
 * Checks the boss templates against the code that recognises bosses and against the campaign that
 * spawns them. The first test works on class names alone: registration and recognition have to
 * agree on the same list. The second walks the campaign's stages, waves and entries, resolves each
 * entry's ID to a template name and then to a template, and sets up a copy of the bosses it finds
 * in boss waves. Counters gathered on the way are checked at the end, so that a campaign without
 * boss waves cannot pass unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "boss_test_rig.h"
#include "config/builtin/builtin_content.h"
#include "config/stage_config.h"
#include "config/stage_database.h"
#include "enemies/bosses/boss_templates.h"
#include "enemies/enemy_templates.h"
#include "engine/content/template_library.h"

namespace game {
namespace {

// Every boss class a template may name, and how enemy code tells them from other enemies.
TEST(BossTemplatesTest, EveryBossClassIsRegisteredAndKnownAsABoss) {
    engine::ComponentTypes types;
    EnemyTemplates::RegisterComponentTypes(types);
    for (const char* name :
         {"EnemyBossAegor",       "EnemyBossArchangel",   "EnemyBossBoneking",    "EnemyBossCerberus",
          "EnemyBossChimera",     "EnemyBossDavyJones",   "EnemyBossFrostDragon", "EnemyBossGaygor",
          "EnemyBossGr8Tusk",     "EnemyBossInfernoLord", "EnemyBossKingSlime",   "EnemyBossLanternback",
          "EnemyBossOverlord",    "EnemyBossPaladin",     "EnemyBossPharaoh",     "EnemyBossPitcherlurk",
          "EnemyBossQueenSpider", "EnemyBossRekaton",     "EnemyBossRocket",      "EnemyBossSagittarius",
          "EnemyBossShako",       "EnemyBossSkarnfrost",  "EnemyBossTitan",       "EnemyBossTreeSentinel",
          "EnemyBossWarBoom",     "EnemyGuardianBot"}) {
        EXPECT_NE(types.Find(name), nullptr) << name;
        EXPECT_TRUE(BossTemplates::IsBossEnemyClass(name)) << name;
    }
    // Names that must be refused, among them an ordinary enemy, a component that is no enemy
    // control, and the empty name.
    for (const char* name : {"BasicEnemy", "BaseAnimalControl", "EnemyAnimator", ""})
        EXPECT_FALSE(BossTemplates::IsBossEnemyClass(name)) << name;
}

// Each boss wave of the campaign spawns a boss template (never a mimic's replacement, which takes no boss)
// that fights with the skills its configuration lists (a basic attack among them), hits from its effect
// origin, and shows its spawn and death presentations where it has them; the other waves' templates are no
// bosses.
TEST(BossTemplatesTest, TheCampaignBossWavesSpawnBossTemplates) {
    // Declared first and so destroyed last: the rig outlives the library and the copies made from
    // it.
    testing::EnemyRig rig;
    const BuiltInContent content = BuiltInContent::Load(OSTIV_CONTENT_DIR);
    ASSERT_TRUE(content.StageDatabase && content.EnemyDatabase);
    std::shared_ptr<engine::TemplateLibrary> library =
        EnemyTemplates::LoadTemplates(std::filesystem::path(OSTIV_CONTENT_DIR) / "EnemyTemplates");
    int bossWaves = 0;
    int presentations = 0;
    for (const auto& stage : content.StageDatabase->Stages) {
        ASSERT_TRUE(stage);
        for (const auto& wave : stage->StageEnemyConfigs) {
            if (!wave) continue;
            const bool bossWave = wave->WaveType == WaveType::Boss;
            bossWaves += bossWave ? 1 : 0;
            for (const auto& entry : wave->WayEnemies) {
                if (!entry) continue;
                const std::optional<std::string> name = content.EnemyDatabase->GetEnemyPrefab(entry->EnemyID);
                ASSERT_TRUE(name) << entry->EnemyID;
                const engine::GameObject* root = library->Find(*name);
                ASSERT_NE(root, nullptr) << *name;
                const bool isBoss = BossTemplates::IsBossEnemy(root->GetComponent<BaseEnemyControl>());
                // Mini-boss waves are left out of this check, so a boss template may appear there
                // without failing it.
                if (wave->WaveType == WaveType::Enemy || wave->WaveType == WaveType::Elite) {
                    EXPECT_FALSE(isBoss) << *name << " in stage " << stage->StageID;
                }
                // Entries of a boss wave that are not bosses, such as escorts, are passed over
                // here; the check after the loop makes sure that the wave does lead with a boss.
                if (!bossWave || !isBoss) continue;
                engine::GameObject* copy = library->Instantiate(*name, {0, 0, 0}, engine::IdentityRotation());
                auto* boss = copy->GetComponent<EnemyBossSkillControl>();
                ASSERT_NE(boss, nullptr);
                boss->Init(content.EnemyDatabase->GetEnemyConfig(entry->EnemyID).get(), 1.5f);
                // The expected count is max(listed, 1): three listed skills need three built ones,
                // and an empty list needs one. A listed skill that could not be built would show
                // as a smaller count.
                const auto row = content.EnemyDatabase->GetEnemyConfig(entry->EnemyID);
                // A roster without skills fights with the fallback attack.
                ASSERT_EQ(boss->Skills().size(), std::max<size_t>(row->BossSkills.size(), 1)) << *name;
                // The copy stands at the origin, so this fails for a boss whose effects would come
                // from his root position.
                EXPECT_NE(boss->EffectPosition(), boss->transform()->position()) << *name;
                // Summed over the campaign, not demanded of each boss, because a template may lack
                // either presentation; the end of the test asks for at least one overall.
                presentations += boss->HasSpawnPresentation() ? 1 : 0;
                presentations += boss->HasDiePresentation() ? 1 : 0;
            }
            if (bossWave) {
                // The boss has to be the first entry, which the stage run test depends on when it
                // cuts a boss wave down to one. The loop above has already checked this entry's
                // name and template, so both are used here without another check.
                const auto& first = wave->WayEnemies.front();
                ASSERT_TRUE(first);
                const std::optional<std::string> name = content.EnemyDatabase->GetEnemyPrefab(first->EnemyID);
                EXPECT_TRUE(
                    BossTemplates::IsBossEnemy(library->Find(*name)->GetComponent<BaseEnemyControl>()))
                    << "stage " << stage->StageID;
            }
        }
    }
    EXPECT_GE(bossWaves, 10);
    EXPECT_GT(presentations, 0);
}

}  // namespace
}  // namespace game
