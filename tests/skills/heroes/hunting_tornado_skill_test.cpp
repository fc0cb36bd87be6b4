/*
 * Casts the tornado at a test enemy and checks its damage ticks, its chase, its change of target
 * and the way it ends. The skill's time moves with ticks on the logic; host steps then let a
 * fading effect finish. The effect instances and the holders of the loop sound live in static
 * state shared between casts, so a finished tornado must give both back. The last test checks the
 * stat floors and the displayed stats without a hero.
 */
#include "skills/heroes/hunting_tornado_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy_health.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/random.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "skills/framework/skill_shared_loop_sound.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/skill_test_hero.h"

namespace game {
namespace {

// A hero of attack 10 at the origin with the default tornado: 6 s, a tick of 4 every 0.5 s within 2,
// chasing at 5 a second.
class HuntingTornadoSkillTest : public testing::SkillTestHero {
protected:
    void SetUp() override {
        SkillTestHero::SetUp();
        // Static state outlives a test, so effects and sound holders left by an earlier one would
        // upset the reuse and holder checks.
        SkillVfxInstance::ResetStatics();
        SkillSharedLoopSound::ResetStatics();
        skill->SkillCoolDown = 8;
        prefab = engine::GameObject::Create("tornadoTemplate");
        prefab->AddComponent<engine::ParticleSystem>()->startLifetime = 0.2f;
        skill->tornadoVfxPrefab = prefab;
        logic = Attach<HuntingTornadoSkillLogic>(skill, instance);
    }
    void TearDown() override { SkillVfxInstance::ResetStatics(); }

    BaseEnemyControl* Spawn(engine::Vector3 at) {
        BaseEnemyControl* enemy = testing::SpawnTestEnemy(at, {});
        enemies->CompleteJobsAndSync(0.1f);
        return enemy;
    }
    void CastAt(BaseEnemyControl* target) {
        hero->SetCurrentTarget(target);
        instance->ForceReady();
        instance->Trigger();
    }

    std::shared_ptr<HuntingTornadoSkill> skill = std::make_shared<HuntingTornadoSkill>();
    engine::GameObject* prefab = nullptr;
    AbilityRuntimeInstance* instance = nullptr;
    HuntingTornadoSkillLogic* logic = nullptr;
};

TEST_F(HuntingTornadoSkillTest, TheFirstTickComesAnIntervalAfterTheCastAndALongFrameDealsEveryTickDue) {
    ASSERT_NE(logic, nullptr) << "the factory makes the tornado's logic";
    struct Case {
        std::vector<float> frames;
        float damage;
    };
    // Ticks are due at 0.5, 1.0 and 1.5 s. Three frames of 0.125 make 0.375 and deal nothing; the
    // fourth reaches exactly 0.5, as these fractions add without rounding. A single frame of 1.2
    // deals two ticks, 8. The 0.4 of the last row is kept, so 0.4 + 1.2 = 1.6 deals three, 12.
    const std::vector<Case> cases = {{{0.125f, 0.125f, 0.125f}, 0},
                                     {{0.125f, 0.125f, 0.125f, 0.125f}, 4},
                                     {{1.2f}, 8},
                                     {{0.4f, 1.2f}, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames.size());
        BaseEnemyControl* target = Spawn({0, 0, 3});
        CastAt(target);
        ASSERT_TRUE(logic->IsTornadoAlive());
        for (const float frame : c.frames) logic->Tick(frame);
        EXPECT_FLOAT_EQ(testing::EnemyHealth(target), 100 - c.damage);
        logic->Stop();
        engine::DestroyImmediate(target->gameObject());
        enemies->CompleteJobsAndSync(0.1f);
    }
}

TEST_F(HuntingTornadoSkillTest, ItRisesAtTheHeroHeightStandsForAnEnemyWithinAHairAndChasesOnTheGround) {
    ASSERT_NE(logic, nullptr);
    hero->transform()->SetPosition({0, 0.5f, 0});
    BaseEnemyControl* target = Spawn({3, 2, 0});
    CastAt(target);
    EXPECT_FLOAT_EQ(logic->Center().y, 0.5f) << "the hero's height";
    target->transform()->SetPosition({3.04f, 2, 0});
    logic->Tick(0.1f);
    EXPECT_FLOAT_EQ(logic->Center().x, 3) << "within 0.05: stands";
    // The chase covers 5 × 0.1 = 0.5 of the distance along the ground; the target's height of 9
    // neither slows it nor lifts the centre.
    target->transform()->SetPosition({4, 9, 0});
    logic->Tick(0.1f);
    EXPECT_FLOAT_EQ(logic->Center().x, 3.5f) << "5 a second";
    EXPECT_FLOAT_EQ(logic->Center().y, 0.5f);
    ASSERT_NE(logic->TornadoVfx(), nullptr);
    EXPECT_FLOAT_EQ(logic->TornadoVfx()->Transform()->position().x, 3.5f) << "the effect follows";
}

TEST_F(HuntingTornadoSkillTest,
       ItHuntsTheNearestOnTheGroundAndWithNoneLeftFadesAndStartsTheCooldownThatFrame) {
    ASSERT_NE(logic, nullptr);
    BaseEnemyControl* target = Spawn({0, 0, 4});
    BaseEnemyControl* nearerInTheAir = Spawn({0, 2.5f, 5.5f});  // 1.5 away on the ground, 2.9 in space
    // 2 away by either measure, so a search in space would pick this one over the 2.9 of the
    // other, and a search on the ground the other at 1.5.
    BaseEnemyControl* nearerInSpace = Spawn({2, 0, 4});
    CastAt(target);
    target->TakeDamage({.Damage = 1000});
    logic->Tick(0.01f);
    EXPECT_EQ(logic->HuntedEnemy(), nearerInTheAir);
    // Held here because the logic may let go of the effect when the tornado ends, and its release
    // is checked after that.
    const std::shared_ptr<SkillVfxInstance> effect = logic->TornadoVfx();
    ASSERT_NE(effect, nullptr);

    nearerInTheAir->TakeDamage({.Damage = 1000});
    // One enemy is killed and the other merely switched off; neither may be hunted any more.
    nearerInSpace->gameObject()->SetActive(false);
    EXPECT_TRUE(instance->IsActive);
    logic->Tick(0.01f);
    EXPECT_FALSE(logic->IsTornadoAlive());
    EXPECT_FALSE(instance->IsActive) << "the active phase ends with the tornado";
    // The full cooldown after a few hundredths of a second shows that the logic ended the active
    // phase early instead of letting its 6 s run out.
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 8);
    EXPECT_EQ(SkillSharedLoopSound::HolderCount(skill->LoopSound()), 0);
    EXPECT_FALSE(effect->IsReleased()) << "it fades";
    host.Step(60);
    EXPECT_TRUE(effect->IsReleased());
}

TEST_F(HuntingTornadoSkillTest, EveryTickOfATornadoSharesItsCriticalRoll) {
    ASSERT_NE(logic, nullptr);
    skill->CanCrit = true;
    hero->GetCombatStats()->SetCriticalChange(50);
    // A fixed seed makes the sequence of rolls the same in each run, so the check for both
    // outcomes at the end doesn't depend on luck.
    engine::Random::Shared().Seed(3);
    std::string rolls;
    for (int cast = 0; cast < 8; ++cast) {
        BaseEnemyControl* target = Spawn({0, 0, 3});
        CastAt(target);
        std::vector<float> dealt;
        for (int tick = 0; tick < 4; ++tick) {
            const float before = testing::EnemyHealth(target);
            // Exactly one interval, so each entry in the list is the damage of one tick.
            logic->Tick(0.5f);
            dealt.push_back(before - testing::EnemyHealth(target));
        }
        for (const float damage : dealt) EXPECT_FLOAT_EQ(damage, dealt.front()) << "cast " << cast;
        rolls += dealt.front() > 4 ? 'c' : '-';
        logic->Stop();
        engine::DestroyImmediate(target->gameObject());
        enemies->CompleteJobsAndSync(0.1f);
    }
    // Both outcomes must occur among the eight casts; with all of them critical or none, equal
    // ticks would prove nothing about a shared roll.
    EXPECT_NE(rolls.find('c'), std::string::npos) << rolls;
    EXPECT_NE(rolls.find('-'), std::string::npos) << rolls;
}

TEST_F(HuntingTornadoSkillTest, ARecastOrStopClearsTheTornadoAtOnceAndTheLoopIsHeldOnce) {
    ASSERT_NE(logic, nullptr);
    BaseEnemyControl* first = Spawn({0, 0, 3});
    BaseEnemyControl* second = Spawn({3, 0, 0});
    CastAt(first);
    const std::shared_ptr<SkillVfxInstance> firstEffect = logic->TornadoVfx();
    ASSERT_NE(firstEffect, nullptr);
    logic->Tick(0.1f);
    CastAt(second);
    // Getting the same instance back shows that the first cast's effect was already free when the
    // second asked for one; an effect still fading would not have been.
    EXPECT_EQ(logic->TornadoVfx(), firstEffect) << "released at once, without a fade, and taken back";
    EXPECT_FLOAT_EQ(logic->Center().x, 3);
    EXPECT_EQ(SkillSharedLoopSound::HolderCount(skill->LoopSound()), 1);
    logic->Stop();
    EXPECT_FALSE(logic->IsTornadoAlive());
    EXPECT_EQ(SkillSharedLoopSound::HolderCount(skill->LoopSound()), 0);
    hero->SetCurrentTarget(nullptr);
    instance->ForceReady();
    instance->Trigger();
    EXPECT_FALSE(logic->IsTornadoAlive()) << "no target, no tornado";
}

TEST(HuntingTornadoSkillConfigTest, TheStatsKeepTheirFloorsAndTheActivePhaseFollowsTheDuration) {
    engine::TestHost host;
    const auto skill = std::make_shared<HuntingTornadoSkill>();
    AbilityRuntimeInstance runtime(skill, nullptr);
    runtime.AddSpecialStatBonus(HuntingTornadoSkill::KeyDuration, 2);
    EXPECT_FLOAT_EQ(skill->GetActiveTime(&runtime), 8);
    // All four stats fall far below zero, for example 0.5 − 100 for the interval, and end at their
    // own floors. The interval's is higher than the duration's and matters for long frames, which
    // deal every tick due: at 0.05 a frame of 1 s holds about 20.
    for (const char* key : {HuntingTornadoSkill::KeyDuration, HuntingTornadoSkill::KeyTickInterval,
                            HuntingTornadoSkill::KeyRadius, HuntingTornadoSkill::KeyMoveSpeed})
        runtime.AddSpecialStatBonus(key, -100);
    EXPECT_FLOAT_EQ(skill->GetDuration(&runtime), 0.01f);
    EXPECT_FLOAT_EQ(skill->GetTickInterval(&runtime), 0.05f);
    EXPECT_FLOAT_EQ(skill->GetRadius(&runtime), 0.01f);
    EXPECT_FLOAT_EQ(skill->GetMoveSpeed(&runtime), 0.1f);
    std::string shown;
    // Joining label and unit lets one comparison cover the number of stats, their order and their
    // units.
    for (const SkillDisplayStat& stat : skill->GetBaseDisplayStats()) shown += stat.Label + stat.Unit + ";";
    EXPECT_EQ(shown, "Damage% / hit;Durations;Radiusm;Cooldowns;");
}

}  // namespace
}  // namespace game
