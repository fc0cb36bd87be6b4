/*
 * Lays the trap on the hero's target and checks its ticks, pulls, effect and stat floors. LayAt
 * sets the target, clears the cooldown and triggers; the tests then advance the logic by hand with
 * chosen frame lengths, so timing is exact. Damage is read from the enemies' health, while pulls
 * are read from the knockbacks queued in the enemies controller, before they move anyone. Effects
 * are pooled in static state, which is why the fixture resets it around each test. The last test
 * needs no hero and asks the skill for its stats directly.
 */
#include "skills/heroes/qi_trap_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy_health.h"
#include "enemies/pending_knockback.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/skill_test_hero.h"

namespace game {
namespace {

// A hero of attack 10 with the default trap: 5 s, a tick of 5 every second within 3, pulling 1.5 over
// 0.2 s.
class QiTrapSkillTest : public testing::SkillTestHero {
protected:
    // The effect pool outlives a single test, so it is emptied before the trap is attached and
    // again afterwards; otherwise an effect from one test could be handed to the next. Attach also
    // fills in the instance that LayAt triggers.
    void SetUp() override {
        SkillTestHero::SetUp();
        SkillVfxInstance::ResetStatics();
        logic = Attach<QiTrapSkillLogic>(skill, instance);
    }
    void TearDown() override { SkillVfxInstance::ResetStatics(); }

    BaseEnemyControl* Spawn(engine::Vector3 at) {
        BaseEnemyControl* enemy = testing::SpawnTestEnemy(at, {});
        // Brings the controller up to date with the new enemy, so that the trap's search can find
        // it.
        enemies->CompleteJobsAndSync(0.1f);
        return enemy;
    }
    void LayAt(BaseEnemyControl* target) {
        hero->SetCurrentTarget(target);
        // Clears any cooldown left by an earlier trap, so one test can lay several in a row.
        instance->ForceReady();
        instance->Trigger();
    }
    // Null means no pull was queued at all, which the tests keep apart from a pull of some length.
    const PendingKnockback* PullOf(const BaseEnemyControl* enemy) const {
        for (const PendingKnockback& pending : enemies->PendingKnockbacks())
            if (pending.Enemy.Get() == enemy) return &pending;
        return nullptr;
    }

    std::shared_ptr<QiTrapSkill> skill = std::make_shared<QiTrapSkill>();
    AbilityRuntimeInstance* instance = nullptr;
    QiTrapSkillLogic* logic = nullptr;
};

TEST_F(QiTrapSkillTest, ATickHitsAndPullsEverySurvivorTowardTheCentreStoppingShortOfIt) {
    ASSERT_NE(logic, nullptr) << "the factory makes the trap's logic";
    struct Case {
        engine::Vector3 at;
        float healthBefore;
        float health;
        engine::Vector3 pull;  // zero: none queued
    };
    // The pull is the smaller of 1.5 and the ground distance less 0.2: from 1 away it is 0.8, from
    // 3 away the full 1.5. An enemy exactly 3 away is still inside, one at 3.5 is not. The enemy
    // standing 1 higher is measured on the ground, 2 away, and gets no vertical pull.
    const std::vector<Case> cases = {{{0, 0, 5}, 100, 95, {0, 0, 0}},       // the target, at the centre
                                     {{1, 0, 5}, 100, 95, {-0.8f, 0, 0}},   // stops 0.2 short
                                     {{0, 0, 8}, 100, 95, {0, 0, -1.5f}},   // the full pull
                                     {{0, 1, 7}, 100, 95, {0, 0, -1.5f}},   // on the ground only
                                     {{0.15f, 0, 5}, 100, 95, {0, 0, 0}},   // within 0.2 already
                                     {{-2, 0, 5}, 5, 0, {0, 0, 0}},         // killed by the tick
                                     {{0, 0, 8.5f}, 100, 100, {0, 0, 0}}};  // outside the trap
    std::vector<BaseEnemyControl*> spawned;
    for (const Case& c : cases) {
        spawned.push_back(Spawn(c.at));
        // Lowers the starting health beforehand, so that a tick of 5 kills exactly the enemy that
        // has 5 left.
        if (c.healthBefore < 100) spawned.back()->TakeDamage({.Damage = 100 - c.healthBefore});
    }
    LayAt(spawned.front());
    // Four quarters add up to exactly one second, with no rounding, and so to a single tick.
    for (int frame = 0; frame < 4; ++frame) logic->Tick(0.25f);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(testing::EnemyHealth(spawned[i]), cases[i].health);
        const PendingKnockback* pull = PullOf(spawned[i]);
        if (cases[i].pull == engine::Vector3(0.0f)) {
            EXPECT_EQ(pull, nullptr);
            continue;
        }
        ASSERT_NE(pull, nullptr);
        EXPECT_NEAR(pull->RemainingDisplacement.x, cases[i].pull.x, 1e-5f);
        EXPECT_NEAR(pull->RemainingDisplacement.y, 0, 1e-5f);
        EXPECT_NEAR(pull->RemainingDisplacement.z, cases[i].pull.z, 1e-5f);
        EXPECT_NEAR(pull->TimeRemaining, 0.2f, 1e-5f);
    }
}

TEST_F(QiTrapSkillTest, ItTicksAnIntervalAfterLayingAtMostOnceAFrameAndStillInItsLastFrame) {
    ASSERT_NE(logic, nullptr);
    struct Case {
        float duration;
        std::vector<float> frames;
        int ticks;
        bool activeAfter;
    };
    // A frame of 3 s ticks only once but keeps its surplus, so the 0.5 s frame after it ticks
    // again although the time between is less than an interval. With a duration of 2 the second
    // tick falls due just as the trap ends and still counts.
    const std::vector<Case> cases = {{5, {0.25f, 0.25f, 0.25f}, 0, true},
                                     {5, {0.25f, 0.25f, 0.25f, 0.25f}, 1, true},
                                     {5, {3}, 1, true},
                                     {5, {3, 0.5f}, 2, true},
                                     {2, {1, 1}, 2, false},
                                     {2, {1, 0.5f, 0.25f, 0.25f}, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        SCOPED_TRACE(c.frames.size());
        skill->duration = c.duration;
        BaseEnemyControl* target = Spawn({0, 0, 4});
        LayAt(target);
        for (const float frame : c.frames) logic->Tick(frame);
        EXPECT_FLOAT_EQ(testing::EnemyHealth(target), 100.0f - 5.0f * static_cast<float>(c.ticks));
        EXPECT_EQ(logic->IsTrapActive(), c.activeAfter);
        logic->Stop();
        // The enemy is removed and the controller synced, so that the next case starts with one
        // unhurt enemy at this spot.
        engine::DestroyImmediate(target->gameObject());
        enemies->CompleteJobsAndSync(0.1f);
    }
}

TEST_F(QiTrapSkillTest, TheEffectScalesToTheRadiusAndItsGroundMarkerStaysAtTheCentreNeverBelowIt) {
    ASSERT_NE(logic, nullptr);
    engine::GameObject* prefab = engine::GameObject::Create("trapTemplate");
    prefab->AddComponent<engine::ParticleSystem>();
    engine::GameObject* holder = engine::GameObject::Create("Visuals");
    holder->SetParent(prefab);
    // The marker hangs under an inactive parent, so it has to be found and placed even when it is
    // not showing.
    holder->SetActive(false);
    engine::GameObject* marker = engine::GameObject::Create("AreaIndicator");
    marker->SetParent(holder);
    prefab->transform()->SetLocalScale({2, 2, 2});
    skill->trapVfxPrefab = prefab;
    skill->trapVfxOffset = {0.5f, 1, 0};
    struct Case {
        float authoredRadius;
        float markerHeight;  // local, under the effect's scale
        float scale;
        float markerY;  // the centre's 2 plus the marker's lift above the effect's root
    };
    // Radius 3 over the authored 1.5 doubles the prefab's scale of 2 to 4; an authored radius of 0
    // leaves it at 2. The marker's lift is its local height times that scale: 2 + 0.25 × 4 = 3 and
    // 2 + 0.25 × 2 = 2.5. A negative height is held at the centre's 2.
    const std::vector<Case> cases = {{1.5f, 0.25f, 4, 3}, {0, 0.25f, 2, 2.5f}, {0, -1, 2, 2}};
    BaseEnemyControl* target = Spawn({0, 2, 4});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.authoredRadius);
        // Empties the pool so that a new copy is made from the template; a reused effect would
        // still carry the marker height of the previous case.
        SkillVfxInstance::ResetStatics();
        skill->trapVfxAuthoredRadius = c.authoredRadius;
        marker->transform()->SetLocalPosition({0.3f, c.markerHeight, 0});
        LayAt(target);
        ASSERT_NE(logic->TrapVfx(), nullptr);
        engine::Transform* effect = logic->TrapVfx()->Transform();
        EXPECT_FLOAT_EQ(effect->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(effect->position().y, 3) << "the offset lifts the effect";
        engine::Transform* shownMarker = effect->FindDescendant("AreaIndicator");
        ASSERT_NE(shownMarker, nullptr);
        // Neither the effect's sideways offset of 0.5 nor the marker's own 0.3 may shift it: it
        // shows the area that is really hit.
        EXPECT_NEAR(shownMarker->position().x, 0, 1e-5f);
        EXPECT_NEAR(shownMarker->position().y, c.markerY, 1e-5f);
        EXPECT_NEAR(shownMarker->position().z, 4, 1e-5f);
        logic->Stop();
    }
}

TEST_F(QiTrapSkillTest, ARecastReplacesTheTrapAtOnceAndItsNaturalEndFadesTheEffect) {
    ASSERT_NE(logic, nullptr);
    engine::GameObject* prefab = engine::GameObject::Create("trapTemplate");
    prefab->AddComponent<engine::ParticleSystem>()->startLifetime = 0.2f;
    skill->trapVfxPrefab = prefab;
    skill->duration = 1;
    BaseEnemyControl* first = Spawn({0, 0, 4});
    // About 5.66 from the first enemy, so the second trap, with its radius of 3, cannot reach the
    // first.
    BaseEnemyControl* second = Spawn({4, 0, 0});
    LayAt(first);
    const std::shared_ptr<SkillVfxInstance> effect = logic->TrapVfx();
    ASSERT_NE(effect, nullptr);
    LayAt(second);
    EXPECT_EQ(logic->TrapVfx(), effect) << "released at once and taken back for the new trap";
    EXPECT_FLOAT_EQ(logic->Center().x, 4);
    // A single frame as long as the whole trap deals its one tick and ends it. Only the second
    // enemy loses health, since the first trap was replaced before it ever ticked.
    logic->Tick(1);
    EXPECT_FALSE(logic->IsTrapActive());
    EXPECT_FALSE(effect->IsReleased()) << "it fades over a second";
    host.Step(110);
    EXPECT_TRUE(effect->IsReleased());
    EXPECT_FLOAT_EQ(testing::EnemyHealth(first), 100);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(second), 95);
}

TEST(QiTrapSkillConfigTest, TheStatsKeepTheirFloors) {
    engine::TestHost host;
    const auto skill = std::make_shared<QiTrapSkill>();
    AbilityRuntimeInstance runtime(skill, nullptr);
    EXPECT_FLOAT_EQ(skill->GetActiveTime(&runtime), 5);
    // The bonus of -100 drives every one of these sums far below zero, so the getters return their
    // floors. Duration, interval and radius stay above zero, while the pull may vanish entirely.
    for (const char* key : {QiTrapSkill::KeyDuration, QiTrapSkill::KeyTickInterval, QiTrapSkill::KeyRadius,
                            QiTrapSkill::KeyPullDistance})
        runtime.AddSpecialStatBonus(key, -100);
    EXPECT_FLOAT_EQ(skill->GetDuration(&runtime), 0.01f);
    EXPECT_FLOAT_EQ(skill->GetTickInterval(&runtime), 0.05f);
    EXPECT_FLOAT_EQ(skill->GetRadius(&runtime), 0.01f);
    EXPECT_FLOAT_EQ(skill->GetPullDistance(&runtime), 0);
    // The bonus belongs to the runtime instance; the shared skill's base value is left as it was.
    EXPECT_FLOAT_EQ(skill->GetBaseStatValue(QiTrapSkill::KeyPullDistance), 1.5f);
}

}  // namespace
}  // namespace game
