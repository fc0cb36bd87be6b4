#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "config/builtin/builtin_content.h"
#include "config/enemy_config.h"
#include "enemies/enemy_templates.h"
#include "enemies/projectiles/enemy_bot_projectile.h"
#include "enemies/ranged/enemy_ranged_bot.h"
#include "engine/content/component_types.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

const std::filesystem::path kContent = OSTIV_CONTENT_DIR;

// Every stage enemy class content may name.
constexpr std::array kFamilyClasses = {
    "EnemyEliteBearkin",     "EnemyEliteBonescythe",  "EnemyEliteBrock",         "EnemyEliteChainmace",
    "EnemyEliteFishy",       "EnemyEliteHeartstone",  "EnemyEliteIcedbear",      "EnemyEliteKarik",
    "EnemyEliteLancer",      "EnemyEliteOrc",         "EnemyEliteRibbelly",      "EnemyEliteScorlion",
    "EnemyEliteScorpion",    "EnemyEliteSuccubus",    "EnemyEliteTusk",          "EnemyEliteTuskKnight",
    "EnemyEliteYeti",        "EnemyNormalArcher",     "EnemyNormalBonemage",     "EnemyNormalBrock",
    "EnemyNormalBug",        "EnemyNormalCleric",     "EnemyNormalCrabCannon",   "EnemyNormalCurtle",
    "EnemyNormalDreadfang",  "EnemyNormalEarWig",     "EnemyNormalFrogy",        "EnemyNormalFrostSpirit",
    "EnemyNormalGoblin",     "EnemyNormalHammerHead", "EnemyNormalHorning",      "EnemyNormalIceBat",
    "EnemyNormalIceWolf",    "EnemyNormalJungleMask", "EnemyNormalLanceSoldier", "EnemyNormalLavaGoblin",
    "EnemyNormalMagicStone", "EnemyNormalMagmatail",  "EnemyNormalMummy",        "EnemyNormalMushroom",
    "EnemyNormalMushroomV2", "EnemyNormalMusketeer",  "EnemyNormalNightprowler", "EnemyNormalRazorclaw",
    "EnemyNormalScorpion",   "EnemyNormalShrimpy",    "EnemyNormalSnake",        "EnemyNormalSoulwing",
    "EnemyNormalTusk",       "EnemyNormalTwinblade",  "EnemyNormalVespa"};

engine::ComponentTypes EnemyTypes() {
    engine::ComponentTypes types;
    EnemyTemplates::RegisterComponentTypes(types);
    return types;
}

TEST(EnemyFamilyContentTest, EveryFamilyClassResolvesAndHasATemplateOfItsKind) {
    engine::TestHost host;
    const engine::ComponentTypes types = EnemyTypes();
    engine::TemplateLibrary library{EnemyTypes()};
    const engine::TemplateLibrary::LoadReport report =
        EnemyTemplates::Load(library, kContent / "EnemyTemplates");
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    for (const char* name : kFamilyClasses) {
        SCOPED_TRACE(name);
        EXPECT_NE(types.Find(name), nullptr);
        // Enemy_NormalGoblin for EnemyNormalGoblin.
        const engine::GameObject* root = library.Find(std::string("Enemy_") + (name + 5));
        ASSERT_NE(root, nullptr);
        const auto* enemy = root->GetComponent<BaseEnemyControl>();
        ASSERT_NE(enemy, nullptr);
        if (const auto* ranged = dynamic_cast<const EnemyRangedBot*>(enemy)) {
            EXPECT_NE(ranged->projectilePrefab.Get(), nullptr);
            EXPECT_NE(ranged->projectileSpawnPoint.Get(), nullptr);
        }
    }
}

TEST(EnemyFamilyContentTest, TheRosterUsesEveryStatusEffectAndEveryFlight) {
    const BuiltInContent content = BuiltInContent::Load(OSTIV_CONTENT_DIR);
    ASSERT_TRUE(content.EnemyDatabase);
    std::set<PlayerStatusEffectType> effects;
    std::set<std::string> flights;
    for (const auto& enemy : content.EnemyDatabase->Enemies) {
        ASSERT_TRUE(enemy);
        if (enemy->AttackStatusEffect.IsActive()) effects.insert(enemy->AttackStatusEffect.Effect);
        const EnemyProjectileAttackDefinition& shot = enemy->ProjectileAttackDefinition;
        if (!shot.Enabled) continue;
        if (shot.UseCachedTargetPosition) {
            flights.insert(shot.UseParabolicArc ? "lob" : "to the point");
        } else {
            flights.insert(shot.Homing ? "homing" : "straight");
        }
        if (shot.DealDamageOnReleaseInRadius) {
            EXPECT_TRUE(shot.UseCachedTargetPosition) << enemy->name << ": a splash lands on its point";
            flights.insert("splash");
        }
    }
    EXPECT_EQ(effects.size(), 5u);
    EXPECT_EQ(flights, (std::set<std::string>{"homing", "lob", "splash", "straight", "to the point"}));
}

}  // namespace
}  // namespace game
