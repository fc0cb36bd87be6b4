/*
 * Runs enemies that put others in their place, inside a spawning scene that uses the content's
 * enemy data. A rocky splits into weaker children when it dies, and a mimic gives way to an enemy
 * from the stage when a damaging hit lands. Both happen inside TakeDamage, so the tests compare
 * the live enemies and the registry's counts directly after the call. Two tests also step the
 * registry's movement work by hand, to check that pooled instances and pending jobs carry no wrong
 * position over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemies/states/enemy_approach_states.h"
#include "enemies/states/enemy_reaction_states.h"
#include "enemies/unique/enemy_mimic_bot.h"
#include "enemies/unique/enemy_normal_rocky.h"
#include "unique_enemy_scene.h"

namespace game {
namespace {

using testing::Entry;
using testing::Stage;
using testing::UniqueEnemyScene;
using testing::Wave;

// These ids refer to kinds in the content's enemy database and templates, so they must change
// together with that data.
constexpr int kRockyId = 62;
constexpr int kRockyShardId = 58;
constexpr int kMimicId = 63;
constexpr int kMimicChestId = 64;
constexpr int kJellySlimeId = 65;
constexpr int kGolemBossId = 11;
constexpr int kTitanBossId = 80;

// The excluded enemy is removed if it is listed and ignored if not, so callers need not know
// whether a dying parent still counts as live.
std::vector<BaseEnemyControl*> LiveOtherThan(const BaseEnemyControl* excluded) {
    std::vector<BaseEnemyControl*> live = UniqueEnemyScene::LiveEnemies();
    std::erase(live, excluded);
    return live;
}

void Kill(BaseEnemyControl& enemy) {
    // Death comes through an ordinary hit, so whatever an enemy does on dying, such as splitting,
    // runs as it would in play.
    enemy.TakeDamage({.Damage = 1e6f});
}

class RockySplitTest : public ::testing::TestWithParam<std::vector<float>> {};

// Children stand along the parent's right axis, -spread to +spread; one child takes its parent's spot.
TEST_P(RockySplitTest, ChildrenStandSideBySideWithHalfTheParentsHealthAndDamage) {
    // The parameter serves twice: its length is the number of children to ask for, and its values
    // are their expected x offsets from the parent.
    const std::vector<float>& offsets = GetParam();
    UniqueEnemyScene scene;
    scene.EnterRun(Stage({Wave({Entry(1, 0, 0, kRockyId)})}));
    const engine::Vector3 at{2.0f, 0.0f, 3.0f};
    auto* parent = scene.Summon<EnemyNormalRocky>(kRockyId, at);
    ASSERT_NE(parent, nullptr);
    // This has to be set before the kill, because the split happens during the fatal hit.
    parent->splitCount = static_cast<int>(offsets.size());
    const float parentHealth = parent->MaxHealth();
    const float parentDamage = parent->Stats().Damage;
    Kill(*parent);
    EXPECT_TRUE(parent->HasSplit());
    EXPECT_FALSE(parent->CanSpawnDropsOnDeath()) << "a parent that split drops nothing";

    std::vector<BaseEnemyControl*> children = LiveOtherThan(parent);
    ASSERT_EQ(children.size(), offsets.size());
    // Sorting by x makes the comparison independent of the order in which live enemies are listed,
    // and matches the offsets, which are given in ascending order.
    std::sort(children.begin(), children.end(),
              [](auto* a, auto* b) { return a->transform()->position().x < b->transform()->position().x; });
    for (size_t i = 0; i < offsets.size(); ++i) {
        auto* child = dynamic_cast<EnemyNormalRocky*>(children[i]);
        ASSERT_NE(child, nullptr);
        // For two children of a parent at x = 2 this expects 1.2 and 2.8, both at the parent's z
        // of 3.
        EXPECT_NEAR(child->transform()->position().x, at.x + offsets[i], 1e-4f);
        EXPECT_NEAR(child->transform()->position().z, at.z, 1e-4f);
        EXPECT_TRUE(child->IsSplitChild());
        EXPECT_FLOAT_EQ(child->Stats().Health, parentHealth / 2);
        EXPECT_FLOAT_EQ(child->MaxHealth(), parentHealth / 2);
        EXPECT_FLOAT_EQ(child->Stats().Damage, parentDamage / 2);
        EXPECT_FLOAT_EQ(child->DropAmountMultiplier(), 0.5f);
    }
    Kill(*children[0]);
    EXPECT_TRUE(children[0]->CanSpawnDropsOnDeath());
    // Exactly one enemy fewer must be left, for example 2 of 3; a child that split would add new
    // ones.
    EXPECT_EQ(LiveOtherThan(parent).size(), offsets.size() - 1) << "a child never splits";
}

INSTANTIATE_TEST_SUITE_P(Counts, RockySplitTest,
                         ::testing::Values(std::vector<float>{0.0f}, std::vector<float>{-0.8f, 0.8f},
                                           std::vector<float>{-0.8f, 0.0f, 0.8f}));

// A child spawned on a pooled instance that the registry last moved elsewhere starts its knockback from
// where it was spawned.
TEST(RockySplitTest, AChildKnockedBackInItsFirstFrameStartsFromItsSpawnPoint) {
    UniqueEnemyScene scene;
    scene.EnterRun(Stage({Wave({Entry(1, 0, 0, kRockyId)})}));
    auto* parent = scene.Summon<EnemyNormalRocky>(kRockyId, {2.0f, 0.0f, 3.0f});
    // The children of a rocky are of this shard kind, so this instance, once pooled, is the one
    // the later split picks up.
    auto* earlier = scene.Summon<EnemyNormalRocky>(kRockyShardId, {-5.0f, 0.0f, -5.0f});
    ASSERT_NE(parent, nullptr);
    ASSERT_NE(earlier, nullptr);
    // Without a split of its own, this death leaves no extra enemies to be counted as the parent's
    // children below.
    earlier->splitCount = 0;
    // One full round of jobs makes the registry work with this instance at (-5, 0, -5), the old
    // position that must not come back later.
    scene.registry->ScheduleJobs(0.25f);
    scene.registry->CompleteJobsAndSync(0.25f);
    Kill(*earlier);
    // Ending the death state at once returns the instance to the pool before the parent splits;
    // otherwise there would be nothing to reuse.
    earlier->DieState()->CompleteImmediately();

    parent->splitCount = 1;
    Kill(*parent);
    std::vector<BaseEnemyControl*> children = LiveOtherThan(parent);
    ASSERT_EQ(children.size(), 1u);
    ASSERT_EQ(children[0], earlier) << "the pooled instance is reused";
    ASSERT_TRUE(scene.registry->QueueKnockback(children[0], {0.0f, 0.0f, 1.0f}, 0.1f));
    // A step of 0.25 s outlasts the push of 0.1 s, so the whole distance of 1 is covered, from z =
    // 3 to 4. Starting from the old position it would end at (-5, 0, -4).
    scene.registry->UpdateQueuedKnockbacks(0.25f);
    EXPECT_NEAR(children[0]->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(children[0]->transform()->position().z, 4.0f, 1e-4f);
}

class MimicTest : public ::testing::Test {
protected:
    void Enter(StageConfigSO stage) {
        scene.EnterRun(stage);
        mimic = scene.Summon<EnemyMimicBot>(kMimicId, {1.0f, 0.0f, 6.0f});
        ASSERT_NE(mimic, nullptr);
    }

    UniqueEnemyScene scene;
    EnemyMimicBot* mimic = nullptr;
};

TEST_F(MimicTest, TheFirstDamagingHitRevealsAStageEnemyInItsPlaceAndIsConsumed) {
    // Mimics are no candidates for the reveal, so the jelly slime is the only kind that can appear
    // although the stage lists both.
    Enter(Stage({Wave({Entry(2, 0, 0, kJellySlimeId), Entry(1, 0, 0, kMimicId)})}));
    // The count is taken with the mimic already in the scene, so an equal count afterwards means
    // one left and one came.
    const int alive = scene.registry->EnemyRemain;
    mimic->TakeDamage({.KnockbackDistance = 1});
    EXPECT_TRUE(mimic->IsEnabled()) << "a hit without damage reveals nothing";

    mimic->TakeDamage({.Damage = 5});
    EXPECT_FALSE(mimic->gameObject()->activeSelf());
    EXPECT_FALSE(scene.registry->IsEnemyRegistered(mimic));
    const std::vector<BaseEnemyControl*> live = UniqueEnemyScene::LiveEnemies();
    ASSERT_EQ(live.size(), 1u);
    BaseEnemyControl* replacement = live[0];
    EXPECT_EQ(replacement->transform()->position(), engine::Vector3(1.0f, 0.0f, 6.0f));
    EXPECT_FLOAT_EQ(replacement->Stats().Health, replacement->MaxHealth()) << "the hit was consumed";
    EXPECT_TRUE(replacement->IsInState(replacement->MovingState())) << "the hero stands 6 away";
    EXPECT_EQ(scene.registry->EnemyRemain, alive) << "the replacement counts as the mimic did";

    const int registered = scene.registry->RegisteredCount();
    mimic->TakeDamage({.Damage = 5});
    EXPECT_EQ(UniqueEnemyScene::LiveEnemies().size(), 1u) << "a late hit on the pooled mimic revealed again";
    EXPECT_EQ(scene.registry->RegisteredCount(), registered);
}

TEST_F(MimicTest, DamageOverTimeRevealsToo) {
    Enter(Stage({Wave({Entry(1, 0, 0, kJellySlimeId)})}));
    // There is no direct damage in this hit; the damage over time alone has to count as damaging.
    mimic->TakeDamage({.DotDamage = 1, .DotDuration = 2});
    EXPECT_FALSE(mimic->gameObject()->activeSelf());
}

// The name becomes part of the generated test's name, so it must be unique and made of letters and
// digits.
struct NoRevealCase {
    const char* name;
    StageConfigSO stage;
};

class MimicWithoutCandidatesTest : public ::testing::TestWithParam<NoRevealCase> {};

TEST_P(MimicWithoutCandidatesTest, TakesTheHitAsAnyEnemy) {
    UniqueEnemyScene scene;
    scene.EnterRun(GetParam().stage);
    auto* mimic = scene.Summon<EnemyMimicBot>(kMimicId, {1.0f, 0.0f, 6.0f});
    ASSERT_NE(mimic, nullptr);
    mimic->TakeDamage({.Damage = 5});
    EXPECT_TRUE(mimic->IsActiveState());
    // The attempt is recorded even though no replacement was found, and the hit then takes its 5
    // health as usual.
    EXPECT_TRUE(mimic->TransformAttempted());
    EXPECT_FLOAT_EQ(mimic->Stats().Health, mimic->MaxHealth() - 5);
    EXPECT_TRUE(scene.registry->IsEnemyRegistered(mimic));
}

// The jelly slime would be a valid replacement in an ordinary wave, so it is the wave type alone
// that rules it out here. The titan case below is the reverse: an ordinary wave with a boss kind
// in it.
StageConfigSO BossOnlyStage() {
    StageEnemyConfig boss = Wave({Entry(1, 0, 0, kJellySlimeId), Entry(1, 0, 0, kGolemBossId)});
    boss.WaveType = WaveType::Boss;
    return Stage({boss});
}

INSTANTIATE_TEST_SUITE_P(
    Stages, MimicWithoutCandidatesTest,
    ::testing::Values(
        NoRevealCase{"BossWavesOnly", BossOnlyStage()},
        NoRevealCase{"BossTemplateInAnEnemyWave", Stage({Wave({Entry(1, 0, 0, kTitanBossId)})})},
        NoRevealCase{"MimicsOnly", Stage({Wave({Entry(1, 0, 0, kMimicId), Entry(1, 0, 0, kMimicChestId)})})}),
    [](const auto& param) { return std::string(param.param.name); });

// The reveal takes the mimic out of the registry while a movement job may be pending: no other enemy may
// take a position computed for another index.
TEST_F(MimicTest, ARevealWhileTheMovementJobIsPendingMovesNoOtherEnemy) {
    Enter(Stage({Wave({Entry(1, 0, 0, kJellySlimeId)})}));
    auto* other = scene.Summon<BaseEnemyControl>(kJellySlimeId, {-4.0f, 0.0f, 8.0f});
    ASSERT_NE(other, nullptr);
    // Both enemies are set moving so that the job has a step to compute for each of them.
    mimic->ChangeState(mimic->MovingState());
    other->ChangeState(other->MovingState());
    scene.registry->ScheduleJobs(0.25f);
    mimic->TakeDamage({.Damage = 5});
    scene.registry->CompleteJobsAndSync(0.25f);
    // The exact starting point is expected, so a step computed before the mimic left may not be
    // applied to this enemy at all.
    EXPECT_EQ(other->transform()->position(), engine::Vector3(-4.0f, 0.0f, 8.0f));
}

}  // namespace
}  // namespace game
