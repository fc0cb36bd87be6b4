/*
 * Exercises the hero's combat interface without states of its own making: range and target count
 * from the stats, the ranking of targets, cooldown and death, the links by which enemies reach the
 * hero, the locked attack direction and the handling of incoming hits. The fixture creates one
 * hero with 100 health and initialises it with Base(). Tests change the stats, enemies or flags
 * and read the answer straight from the hero, mostly without stepping the host. EnemyHeroLinks is
 * shared by the whole program, so the fixture resets it after each test.
 */
#include "hero/player_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/registry_test_enemies.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_gameplay_stats.h"
#include "hero/states/player_flow_states.h"

namespace game {
namespace {

class PlayerControlTest : public ::testing::Test {
protected:
    PlayerControlTest() {
        engine::GameObject* object = engine::GameObject::Create("hero");
        stats = object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        hero->Init(Base());
    }
    ~PlayerControlTest() override { EnemyHeroLinks::Get() = {}; }

    // The two parameters are the extra enemies an attack may hit on either side, beyond its main
    // target.
    static PlayerStats Base(int left = 0, int right = 0) {
        PlayerStats base;
        base.Health = 100;
        base.RangePunch = 4;
        base.RatePunch = 1;
        base.MaxEnemiesHitLeft = left;
        base.MaxEnemiesHitRight = right;
        return base;
    }
    // Damage lowers the enemy's health share, which is what the ranking looks at first; with 0 no
    // hit is dealt and the enemy stays at full health.
    static BaseEnemyControl* EnemyAt(engine::Vector3 at, float damage) {
        BaseEnemyControl* enemy = testing::SpawnTestEnemy(at, {});
        if (damage > 0) enemy->TakeDamage({.Damage = damage});
        return enemy;
    }

    engine::TestHost host;
    PlayerGameplayStats* stats = nullptr;
    PlayerControl* hero = nullptr;
};

TEST_F(PlayerControlTest, RangeAndTargetCountFollowTheStats) {
    // The attack range is not RangePunch itself: 4 gives 6.
    EXPECT_EQ(hero->EffectiveAttackRange(), 6);
    struct Case {
        int left, right, expected;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The count is 1 plus both sides, with negative sides taken as 0 and the extras capped at 3.
    // So -5 and 2 give 1 + 0 + 2 = 3, where a plain sum would lose the right side. The pairs near
    // the int limits would overflow if added as they are: kMax - 1 plus 2 is already one too many.
    for (const Case c : {Case{0, 0, 1}, Case{1, 0, 2}, Case{0, 3, 4}, Case{7, 2, 4}, Case{kMax, 0, 4},
                         Case{0, kMax, 4}, Case{kMax, kMax, 4}, Case{kMax - 1, 2, 4}, Case{-1, -1, 1},
                         Case{-5, 2, 3}, Case{kMin, kMin, 1}, Case{kMin, kMax, 4}}) {
        hero->Init(Base(c.left, c.right));
        EXPECT_EQ(hero->MaxEnemiesPerBasicAttack(), c.expected) << c.left << "/" << c.right;
    }
}

TEST_F(PlayerControlTest, TargetsRankByHealthPercentThenDistanceAndSkipTheUntargetable) {
    auto* registry = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    (void)registry;
    BaseEnemyControl* healthyNear = EnemyAt({1.0f, 0.0f, 0.0f}, 20);
    BaseEnemyControl* weakFar = EnemyAt({5.0f, 0.0f, 0.0f}, 70);
    BaseEnemyControl* healthyNearer = EnemyAt({0.0f, 0.0f, 0.5f}, 20);
    BaseEnemyControl* reserved = EnemyAt({0.0f, 0.0f, 1.0f}, 90);
    // With 90 damage this is the most hurt enemy in range, so it would rank first if the reserved
    // damage did not take it out of the choice.
    reserved->ReserveProjectileDamage(hero, 50);
    (void)EnemyAt({7.0f, 0.0f, 0.0f}, 90);  // beyond the range of 6

    std::vector<BaseEnemyControl*> targets;
    hero->GetBasicAttackTargets(targets, 10);
    // The enemy with 70 damage leads from 5 units away. The two with 20 tie on health, so 0.5
    // comes before 1.
    EXPECT_EQ(targets, (std::vector<BaseEnemyControl*>{weakFar, healthyNearer, healthyNear}));
    // The vector still holds three enemies from the call before; the call has to replace them, not
    // append.
    hero->GetBasicAttackTargets(targets);
    EXPECT_EQ(targets, std::vector<BaseEnemyControl*>{weakFar}) << "one target without extra hits";
}

TEST_F(PlayerControlTest, TheFewestTargetsAreTheFirstOfAStableRankingOfManyTiedEnemies) {
    (void)engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    // Three health shares and four distances over forty enemies: every rank is shared by several.
    std::vector<BaseEnemyControl*> spawned;
    for (int i = 0; i < 40; ++i) {
        // Damage repeats every three enemies and distance every four, so the twelve combinations
        // each occur three or four times among the forty.
        const float distance = 1.0f + static_cast<float>(i % 4);
        spawned.push_back(EnemyAt({distance, 0.0f, 0.0f}, static_cast<float>((i * 7 % 3) * 25)));
    }
    std::vector<BaseEnemyControl*> ranked = spawned;
    // The reference order: a stable sort leaves tied enemies in the order they were spawned, and
    // the hero has to settle ties the same way even when it returns just a few.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [this](const BaseEnemyControl* a, const BaseEnemyControl* b) {
                         return hero->CompareAttackTargetPriority(a, b);
                     });

    std::vector<BaseEnemyControl*> targets;
    // Covers none, a part, all but one, exactly all, and more than there are; 64 yields the forty.
    for (const int count : {0, 1, 7, 39, 40, 64}) {
        hero->GetBasicAttackTargets(targets, count);
        const auto kept =
            static_cast<std::ptrdiff_t>(std::min<size_t>(static_cast<size_t>(count), ranked.size()));
        EXPECT_EQ(targets, std::vector<BaseEnemyControl*>(ranked.begin(), ranked.begin() + kept)) << count;
    }
}

TEST_F(PlayerControlTest, AHeroWithoutColliderOrAnimatorUpdatesInterruptsAndDies) {
    // Checked first because the comparison below would also pass if both states were null.
    ASSERT_NE(hero->CurrentState(), nullptr);
    EXPECT_EQ(hero->CurrentState(), hero->IdleState()) << "spawned, then idle";
    hero->OnUpdate(0.1f);
    hero->BeginBasicAttackCooldown(2);
    hero->InterruptCombat(true);
    // The interrupt clears the 2 s cooldown at once; no time has passed since it began.
    EXPECT_EQ(hero->BasicAttackCooldownRemaining, 0);
    hero->StopCombat();

    // The killing hit comes through the links, the way an enemy deals it.
    EnemyHeroLinks::Get().DamagePlayer({.Damage = 500});
    EXPECT_TRUE(stats->IsDead());
    EXPECT_EQ(hero->CurrentState(), hero->DieState());
    hero->InterruptCombat(true);
    EXPECT_EQ(hero->CurrentState(), hero->DieState()) << "the die state is kept";
    // An update in the die state also has to manage without collider and animator.
    hero->OnUpdate(0.1f);
}

TEST_F(PlayerControlTest, EnemiesReachTheRegisteredHeroThroughTheirLinks) {
    hero->transform()->SetPosition({2.0f, 0.0f, 3.0f});
    // Starts the lookup from an empty cache, so that a hero from an earlier test cannot answer.
    GP_Utitlities::ResetCache();
    EXPECT_EQ(EnemyHeroLinks::GetPlayerPosition(), engine::Vector3(2.0f, 0.0f, 3.0f));
    stats->IsInvulnerable = true;
    EXPECT_FALSE(EnemyHeroLinks::PlayerUntargetable()) << "invulnerable is not untargetable";
    stats->IsInvulnerable = false;
    stats->IsUntargetable = true;
    EXPECT_TRUE(EnemyHeroLinks::PlayerUntargetable());

    // The hero is still untargetable here and loses the 10 all the same: the flag governs
    // targeting, not damage.
    EnemyHeroLinks::Get().DamagePlayer({.Damage = 10});
    EXPECT_EQ(stats->GetCombatStats()->Health(), 90);
    hero->gameObject()->SetActive(false);
    EXPECT_FALSE(EnemyHeroLinks::HasPlayer());
    EXPECT_EQ(GP_Utitlities::GetPlayerControl(), nullptr);
}

TEST_F(PlayerControlTest, TheLockedDirectionIsFlatAndFallsBackToTheFacing) {
    EXPECT_EQ(hero->GetLockedAttackDirection(), engine::Vector3(0, 0, 1)) << "the hero's own forward, stored";
    EXPECT_EQ(hero->LockedAttackDirection, engine::Vector3(0, 0, 1));
    // The height is dropped before scaling: (3, 0, 4) has length 5, which gives (0.6, 0, 0.8).
    EXPECT_EQ(hero->LockAttackDirection({3.0f, 5.0f, 4.0f}), engine::Vector3(0.6f, 0.0f, 0.8f));
    hero->transform()->SetRotation(engine::VectorMath::AngleAxis(90, engine::Vector3(0, 1, 0)));
    // Without its height this direction has no length and cannot be normalised. The fallback is
    // the facing of this moment, +x after the quarter turn, not the direction locked before.
    const engine::Vector3 up = hero->LockAttackDirection({0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(up.x, 1.0f, 1e-5f) << "straight up takes the facing";
    EXPECT_NEAR(up.z, 0.0f, 1e-5f);
}

TEST_F(PlayerControlTest, TheWeaponLogicRewritesHitsExceptWhileInvulnerable) {
    struct HalvingLogic : HeroBaseLogic {
        HalvingLogic() : HeroBaseLogic(HeroLogicType::Bow) {}
        void OnInitStates() override {}
        DamageInfo ModifyIncomingDamage(DamageInfo info) override {
            ++asked;
            info.Damage /= 2;
            return info;
        }
        int asked = 0;
    };
    auto owned = std::make_unique<HalvingLogic>();
    // Taken before the move, since the hero owns the logic afterwards; the pointer holds as long
    // as the hero keeps that logic.
    HalvingLogic* logic = owned.get();
    hero->SetLogic(std::move(owned));
    hero->TakeDamage({.Damage = 20});
    // The logic halves 20 to 10 before the stats see it, hence 90.
    EXPECT_EQ(stats->GetCombatStats()->Health(), 90);
    stats->IsInvulnerable = true;
    hero->TakeDamage({.Damage = 20});
    EXPECT_EQ(stats->GetCombatStats()->Health(), 90);
    // The second hit is turned away before the logic is asked, so a logic that counts or spends
    // something per hit is not charged for it.
    EXPECT_EQ(logic->asked, 1);
}

}  // namespace
}  // namespace game
