/*
 * Plays a small fight in a test host: a bow hero built from the content folder shoots a ring of
 * harmless enemies until the registry has counted them all as killed. The config, pool, collision,
 * registry and gameplay objects are created first, then the hero, then the enemies. Once the last
 * enemy falls, the scene is searched for arrows that are still active.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/content_loading.h"
#include "config/config_holder.h"
#include "config/hero_database.h"
#include "core/pool/pool_holder.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/registry_test_enemies.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/hero_templates.h"
#include "hero/player_control.h"
#include "hero/projectiles/kazekiri_projectile.h"
#include "run/collision/custom_collision_manager.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game {
namespace {

const std::filesystem::path kRangeContent = OSTIV_CONTENT_DIR;

// The shipped bow hero in a running arena with 20 enemies that neither walk nor hurt, all within his range.
TEST(HeroClearsRangeTest, ABowHeroKillsEveryHarmlessEnemyInHisRangeAndHisArrowsComeHome) {
    // Each Step() advances a thirtieth of a second, which the frame counts below rely on.
    engine::TestHost host{{.frameSeconds = 1.0f / 30}};
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    LoadHeroContent(*holder, kRangeContent, nullptr);
    ASSERT_NE(holder->HeroDatabase, nullptr);
    // The hero component types are registered before the library loads the templates that are
    // built from them.
    engine::ComponentTypes types;
    HeroTemplates::RegisterComponentTypes(types);
    engine::TemplateLibrary library{types};
    ASSERT_TRUE(library.LoadFolder(kRangeContent / "HeroTemplates").errors.empty());
    // Points into the config holder's database and owns nothing. If several heroes use bow logic,
    // the last one listed is taken.
    const HeroConfig* bow = nullptr;
    for (const auto& hero : holder->HeroDatabase->HeroConfigs())
        if (hero->LogicType() == HeroLogicType::Bow) bow = hero.get();
    ASSERT_NE(bow, nullptr);

    engine::GameObject::Create("PoolHolder")->AddComponent<PoolHolder>();
    engine::GameObject::Create("collision")->AddComponent<CustomCollisionManager>();
    auto* registry = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    // The run mode keeps a pointer to this list, so it is declared before the manager that
    // receives the mode.
    std::vector<std::string> log;
    auto* manager = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    manager->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
    // Asking for Ready has to bring the manager to Loop within the same call, as no frame is
    // stepped before the check.
    manager->ChangeState(GameplayState::Ready);
    ASSERT_EQ(manager->CurrentState(), GameplayState::Loop);

    engine::GameObject* heroObject = library.Instantiate(bow->HeroPrefab(), {}, engine::IdentityRotation());
    ASSERT_NE(heroObject, nullptr);
    auto* hero = heroObject->GetComponent<PlayerControl>();
    ASSERT_NE(hero, nullptr);
    // The range of 8 exceeds the largest enemy distance of 6, so the hero can reach every enemy
    // from where he stands.
    hero->Init(
        {.DamagePunch = 60, .RangePunch = 8, .CriticalDamage = 1.5f, .RatePunch = 0.4f, .Health = 100});

    constexpr int kEnemies = 20;
    for (int i = 0; i < kEnemies; ++i) {
        // Spreads the enemies 18 degrees apart on circles of radius 3, 4, 5 and 6 in turn. Enemy
        // 5, for example, is at 90 degrees with radius 4, at about (0, 0, 4).
        const float angle = static_cast<float>(i) * 2.0f * 3.14159265f / kEnemies;
        const float radius = 3.0f + static_cast<float>(i % 4);
        testing::SpawnTestEnemy({radius * std::cos(angle), 0.0f, radius * std::sin(angle)},
                                {.speed = 0, .damage = 0});
    }
    ASSERT_EQ(registry->RegisteredCount(), kEnemies);

    // Allows at most 3600 frames, or 120 seconds of game time, and stops as soon as the last enemy
    // is killed.
    for (int frame = 0; frame < 30 * 120 && registry->TotalKill < kEnemies; ++frame) host.Step();
    EXPECT_EQ(registry->TotalKill, kEnemies);
    // Two more seconds let arrows still in the air finish their flight and return.
    for (int frame = 0; frame < 60; ++frame) host.Step();
    int launched = 0, flying = 0;
    for (engine::GameObject* root : heroObject->scene()->GetRootGameObjects()) {
        // The true argument includes inactive objects. Without it the returned arrows would not be
        // found and launched would stay 0.
        for (KazekiriProjectile* projectile : root->GetComponentsInChildren<KazekiriProjectile>(true)) {
            if (projectile->transform()->IsChildOf(heroObject->transform())) continue;  // the templates
            ++launched;
            // An arrow counts as flying if either its own flag or its game object is still active,
            // so both must be off for a returned one.
            flying += projectile->IsActive() || projectile->gameObject()->activeInHierarchy() ? 1 : 0;
        }
    }
    // Guards the next check, which would also hold if no arrow had ever been fired.
    EXPECT_GT(launched, 0);
    EXPECT_EQ(flying, 0) << "every arrow is back in its pool";
    // The links are shared by the whole process, so they are emptied before another test can find
    // this hero in them.
    EnemyHeroLinks::Get() = {};
}

}  // namespace
}  // namespace game
