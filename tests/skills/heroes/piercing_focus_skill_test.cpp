/*
 * Checks an instant skill that makes the hero's arrows pierce, fly twice as far and sound
 * different for a while. The fixture gives the hero a bow that records its launches, so a test can
 * compare an attack before the cast with one during it. The effect reaches the bow through the
 * hero's basic attack modifier. While it lasts the skill cannot be selected, and a further cast is
 * ignored.
 */
#include "skills/heroes/piercing_focus_skill.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/host.h"
#include "hero/logic/hero_bow_logic.h"
#include "hero/logic/projectile_launch.h"
#include "skills/heroes/skill_test_hero.h"

namespace game {
namespace {

// The scarf's bow with its launches recorded instead of flown.
struct RecordingScarf : HeroScarfLogic {
    // Keeps a copy of the launch, so it can be read after the attack has returned.
    void Fire(const ProjectileLaunch& launch) override { shots.push_back(launch); }
    std::vector<ProjectileLaunch> shots;
};

class PiercingFocusSkillTest : public testing::SkillTestHero {
protected:
    void SetUp() override {
        SkillTestHero::SetUp();
        auto owned = std::make_unique<RecordingScarf>();
        // The hero takes ownership in the next line, so the plain pointer is kept before the move.
        // It is valid only as long as the hero keeps this logic.
        bow = owned.get();
        hero->SetLogic(std::move(owned));
        skill->SkillCoolDown = 9;
        logic = Attach<PiercingFocusSkillLogic>(skill, instance);
        target = testing::SpawnTestEnemy({0, 0, 2}, {});
    }

    // One basic attack at an enemy 2 ahead: its sound, then its arrow.
    ProjectileLaunch Attack() {
        // Earlier launches are dropped so that the front one belongs to this attack.
        bow->shots.clear();
        bow->PlayBasicAttackSound();
        bow->PerformBasicAttack({target});
        // Reading the front of an empty vector is undefined, so an attack that fired nothing gives
        // a default launch.
        return bow->shots.empty() ? ProjectileLaunch{} : bow->shots.front();
    }

    std::shared_ptr<PiercingFocusSkill> skill = std::make_shared<PiercingFocusSkill>();
    AbilityRuntimeInstance* instance = nullptr;
    PiercingFocusSkillLogic* logic = nullptr;
    RecordingScarf* bow = nullptr;
    BaseEnemyControl* target = nullptr;
};

TEST_F(PiercingFocusSkillTest, WhileItLastsArrowsPierceAtTwiceTheRangeWithTheirOwnSound) {
    ASSERT_NE(logic, nullptr) << "the factory makes the focus's logic";
    ASSERT_TRUE(logic->CanSelect());
    const ProjectileLaunch plain = Attack();
    EXPECT_EQ(plain.maxTargets, 1);
    EXPECT_FLOAT_EQ(plain.maxRange, 3);

    instance->Trigger();
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 9) << "instant: the cooldown starts at the cast";
    EXPECT_FALSE(logic->CanSelect()) << "not selectable while it lasts";
    host.Step(20);  // clear of the sound's repeat guard
    // Forgets the sounds so far, so the counts below cover the focused attack alone and not the
    // plain one before the cast.
    Output().Clear();
    const ProjectileLaunch focused = Attack();
    // The largest int stands for no limit on the enemies one arrow can pass through.
    EXPECT_EQ(focused.maxTargets, std::numeric_limits<int>::max());
    // Twice the plain range of 3.
    EXPECT_FLOAT_EQ(focused.maxRange, 6);
    EXPECT_EQ(Starts("sfx_skill_piecing"), 1);
    // Neither of the two ordinary attack sounds may play beside the override, so their sum must be
    // 0.
    EXPECT_EQ(Starts("sfx_player_attack") + Starts("sfx_player_attack_2"), 0);

    logic->Tick(4.99f);
    EXPECT_FALSE(logic->CanSelect());
    // 4.99 + 0.02 = 5.01 s, just past the duration of 5 s.
    logic->Tick(0.02f);
    EXPECT_TRUE(logic->CanSelect()) << "selectable again once it ended";
    const BasicAttackModifier after = hero->GetBasicAttackModifier();
    EXPECT_FALSE(after.Piercing);
    EXPECT_FALSE(after.HasSoundOverride);
}

TEST_F(PiercingFocusSkillTest, ACastWhileItLastsChangesNothingAndStopEndsIt) {
    ASSERT_NE(logic, nullptr);
    logic->Activate();
    logic->Tick(3);
    instance->AddSpecialStatBonus(PiercingFocusSkill::KeyDuration, 10);
    logic->Activate();
    // 5 - 3 = 2 s remain. Had the second cast counted, the bonus would have made it 15 s.
    EXPECT_FLOAT_EQ(logic->TimeLeft(), 2);
    logic->Stop();
    EXPECT_TRUE(logic->CanSelect());
    EXPECT_FALSE(hero->GetBasicAttackModifier().Piercing);
}

TEST(PiercingFocusSkillConfigTest, StatsAndDisplay) {
    PiercingFocusSkill skill;
    skill.SkillCoolDown = 9;
    EXPECT_EQ(skill.CastMode, SkillCastMode::Instant);
    EXPECT_FLOAT_EQ(skill.BaseDamage(), 1);
    EXPECT_FLOAT_EQ(skill.GetBaseStatValue(PiercingFocusSkill::KeyDuration), 5);
    EXPECT_FLOAT_EQ(skill.GetBaseStatValue("Radius"), 0);
    // The host comes first because this test has no fixture to supply one for the owner object.
    engine::Host host;
    AbilityRuntimeInstance instance(nullptr, engine::GameObject::Create("owner"));
    instance.AddSpecialStatBonus(PiercingFocusSkill::KeyDuration, -10);
    // 5 - 10 = -5 is raised to the lower bound of 0.01 s.
    EXPECT_FLOAT_EQ(skill.GetDuration(&instance), 0.01f);
    const std::vector<SkillDisplayStat> stats = skill.GetBaseDisplayStats();
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].Label, "Damage");
    // The multiplier 1 is shown as a percentage.
    EXPECT_FLOAT_EQ(stats[0].Value, 100);
    EXPECT_EQ(stats[1].Label, "Cooldown");
    EXPECT_EQ(stats[2].Label, "Duration");
}

}  // namespace
}  // namespace game
