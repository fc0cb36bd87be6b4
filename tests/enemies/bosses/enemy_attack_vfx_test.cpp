/*
 * Checks two kinds of attack visuals: an effect that detaches from a moving enemy each time it
 * plays, and a telegraph copied from a template and destroyed through BossCombatUtility. Both
 * tests read their results straight after the calls, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/enemy_attack_indicator_object.h"
#include "enemies/bosses/enemy_attack_vfx.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

// An effect that leaves its enemy on play starts each time where the enemy now is, then stays behind.
TEST(EnemyAttackVfxTest, DetachOnPlayStartsAtTheEnemyAndStaysBehind) {
    engine::TestHost host;
    engine::GameObject* enemy = engine::GameObject::Create("enemy");
    engine::GameObject* effect = engine::GameObject::Create("slash");
    effect->SetActive(false);
    effect->SetParent(enemy, false);
    effect->transform()->SetLocalPosition({0, 1, 0.5f});
    effect->AddComponent<engine::ParticleSystem>();
    auto* vfx = effect->AddComponent<EnemyAttackVFX>();
    vfx->detachOnPlay = true;
    effect->SetActive(true);
    // The second round starts with the effect already loose at (2, 1, 0.5), so Play must return to
    // the enemy's present place plus the mount offset, giving (5, 1, 0.5).
    for (const float x : {2.0f, 5.0f}) {
        enemy->transform()->SetPosition({x, 0, 0});
        vfx->Play();
        EXPECT_EQ(effect->transform()->parent(), nullptr);
        EXPECT_EQ(effect->transform()->position(), engine::Vector3(x, 1, 0.5f));
        EXPECT_TRUE(vfx->Vfx()->isPlaying());
        enemy->transform()->SetPosition({x + 1, 0, 0});
        EXPECT_EQ(effect->transform()->position(), engine::Vector3(x, 1, 0.5f));
    }
    vfx->Stop(true);
    EXPECT_FALSE(vfx->Vfx()->isPlaying());
}

// A telegraph copy is set up with its duration (never negative) and played; destroying it stops it first
// and empties the reference.
TEST(EnemyAttackVfxTest, SpawnAndDestroyIndicator) {
    engine::TestHost host;
    engine::GameObject* original = engine::GameObject::Create("Telegraph");
    auto* marker = original->AddComponent<EnemyAttackIndicatorObject>();
    // InnerTimingZone stays unset, so setting up, playing and destroying must also work for a
    // marker with a single zone.
    marker->OuterZone.SetTarget(original->AddComponent<engine::ParticleSystem>());
    engine::GameObject* copy =
        BossCombatUtility::SpawnIndicator(original, {1, 0, 2}, engine::IdentityRotation(), -2, {3, 1, 3}, 0);
    ASSERT_NE(copy, nullptr);
    auto* placed = copy->GetComponent<EnemyAttackIndicatorObject>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->OuterZone->startLifetime, 0);
    EXPECT_TRUE(placed->OuterZone->isPlaying());
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3(3, 1, 3));
    // Fetched before the destroy, because that call clears copy and the stopped particles still
    // have to be checked.
    engine::ParticleSystem* zone = placed->OuterZone.Get();
    BossCombatUtility::DestroyIndicator(copy);
    // DestroyIndicator takes the pointer by reference, so the caller's own variable is cleared.
    EXPECT_EQ(copy, nullptr);
    EXPECT_FALSE(zone->isPlaying());
}

}  // namespace
}  // namespace game
