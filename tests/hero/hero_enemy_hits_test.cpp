/*
 * Runs a real enemy against a real hero and checks that its attack event costs him health once per
 * attack and applies the configured status effect. Losses are observed through the static damage
 * event, while the rig's own hit list must stay empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/game_event_bus.h"
#include "enemies/enemy_test_rig.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"

namespace game {
namespace {

TEST(HeroEnemyHitsTest, AnEnemysAttackEventHitsTheHeroOncePerAttackWithItsStatusEffect) {
    testing::EnemyRig rig;  // fills the hero slots first; the hero below takes them over
    engine::GameObject* object = engine::GameObject::Create("hero");
    object->transform()->SetPosition(rig.heroPosition);
    auto* stats = object->AddComponent<PlayerGameplayStats>();
    auto* hero = object->AddComponent<PlayerControl>();
    hero->Init({.Health = 100});
    std::vector<float> lost;
    GameEventManager::OnPlayerDamaged =
        MulticastDelegate<float>::Handler::Closure([&](float amount) { lost.push_back(amount); });

    EnemyConfigs config = testing::EnemyRig::Config(100);
    config.AttackStatusEffect = {.Enabled = true, .Effect = PlayerStatusEffectType::Poison, .Duration = 2};
    BasicEnemy* enemy = rig.Spawn(config);
    // Stops at the first loss, so the next check can demand exactly one entry of 7.
    ASSERT_TRUE(rig.RunUntil(enemy, [&] { return !lost.empty(); }));
    EXPECT_EQ(lost, std::vector<float>{7});
    EXPECT_TRUE(stats->HasActiveStatusEffect(PlayerStatusEffectType::Poison));
    EXPECT_TRUE(rig.heroHits.empty()) << "the hero took the hit, not the rig";

    rig.Run(enemy, 2.5f);
    // Two more attacks fit into the extra 2.5 seconds, giving 1 + 2 = 3. Counting only entries of
    // 7 keeps losses of any other amount out of the total.
    EXPECT_EQ(std::count(lost.begin(), lost.end(), 7.0f), 3) << "one hit per attack each second";
    // The event is static and its handler refers to the local list, so it must be emptied before
    // that list goes away.
    GameEventManager::OnPlayerDamaged.Clear();
}

}  // namespace
}  // namespace game
