#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss_test_rig.h"
#include "enemies/bosses/boss_skill_attack_state.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/states/enemy_reaction_states.h"

namespace game {
namespace {

using testing::BossRig;

struct SelectionCase {
    const char* name;
    BossSkillPattern pattern;
    float heroDistance;
    float specialRange;  // of A; 0 reaches everywhere
    float minRangeOfC;   // C stands out of use when above heroDistance
    std::vector<std::string> picks;
};

class BossSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

// [special A due every 2 basic attacks, basic B, basic C]: what four choices in a row give.
TEST_P(BossSelectionTest, ChoosesByPattern) {
    const SelectionCase& c = GetParam();
    BossRig rig;
    rig.AddSkill("A", 2, c.specialRange);
    rig.AddSkill("B");
    rig.AddSkill("C")->minRange = c.minRangeOfC;
    BossSkillCatalog::AddPattern("pattern", c.pattern);
    const EnemyConfigs config = BossRig::BossConfig({"A", "B", "C"}, "pattern");
    EnemyBossSkillControl* boss = rig.SpawnBoss(config);
    const std::vector<std::string> names{"A", "B", "C"};
    std::vector<std::string> picks;
    for (int i = 0; i < 4; ++i) {
        BossSkillLogic* pick = boss->SelectNextSkill({0, 0, c.heroDistance});
        std::string name = "none";
        for (size_t s = 0; s < boss->Skills().size(); ++s)
            if (boss->Skills()[s].get() == pick) name = names[s];
        picks.push_back(name);
    }
    EXPECT_EQ(picks, c.picks);
}

constexpr BossSkillPattern kInOrder{};
constexpr BossSkillPattern kAlternate{.basicOrder = BossBasicAttackOrder::Alternate};

INSTANTIATE_TEST_SUITE_P(
    Patterns, BossSelectionTest,
    ::testing::Values(SelectionCase{"InOrderSpecialInRange", kInOrder, 3, 0, 0, {"B", "B", "A", "B"}},
                      SelectionCase{"InOrderSpecialOutOfRange", kInOrder, 3, 2, 0, {"B", "B", "B", "B"}},
                      SelectionCase{"AlternateRotates", kAlternate, 3, 2, 0, {"B", "C", "B", "C"}},
                      SelectionCase{"AlternateSkipsUnusable", kAlternate, 3, 2, 5, {"B", "B", "B", "B"}}),
    [](const auto& param) { return std::string(param.param.name); });

struct WeightedCase {
    const char* name;
    bool openWithBasicAttack;
    float firstMaxRange;  // of the first skill, a special one; the hero stands 3 away
    const char* first;
};

class BossWeightedTest : public ::testing::TestWithParam<WeightedCase> {};

// [special A, basic B] weighted, all weights 0: the draw lands on the first, which gives way to the first
// usable one in list order; the opening rule starts with a basic attack.
TEST_P(BossWeightedTest, DrawsAndFallsBack) {
    const WeightedCase& c = GetParam();
    BossRig rig;
    rig.AddSkill("A", 1, c.firstMaxRange)->weight = 0;
    rig.AddSkill("B")->weight = 0;
    BossSkillCatalog::AddPattern("weighted", {.selection = BossSkillSelection::WeightedRandom,
                                              .openWithBasicAttack = c.openWithBasicAttack});
    const EnemyConfigs config = BossRig::BossConfig({"A", "B"}, "weighted");
    EnemyBossSkillControl* boss = rig.SpawnBoss(config);
    const BossSkillLogic* pick = boss->SelectNextSkill({0, 0, 3});
    EXPECT_EQ(pick, boss->Skills()[std::string(c.first) == "A" ? 0 : 1].get());
}

INSTANTIATE_TEST_SUITE_P(Draws, BossWeightedTest,
                         ::testing::Values(WeightedCase{"FirstDrawn", false, 0, "A"},
                                           WeightedCase{"FirstUnusable", false, 2, "B"},
                                           WeightedCase{"OpensWithBasic", true, 0, "B"}),
                         [](const auto& param) { return std::string(param.param.name); });

// The opening rule keeps the special's reach out of the engagement range until the first basic attack;
// a special falling due (streak reached, cooldown over) pulls the range out in that very frame.
TEST(BossEngagementTest, DueSpecialsPullTheRangeOut) {
    BossRig rig;
    rig.AddSkill("A", 1, 6)->cooldown = 1;
    rig.AddSkill("B", 0, 2);
    BossSkillCatalog::AddPattern("open", {.openWithBasicAttack = true});
    const EnemyConfigs config = BossRig::BossConfig({"A", "B"}, "open");
    EnemyBossSkillControl* boss = rig.SpawnBoss(config);
    EXPECT_FLOAT_EQ(boss->AttackDistance(), 2);
    BossSkillLogic* special = boss->Skills()[0].get();

    ASSERT_EQ(boss->SelectNextSkill({0, 0, 1}), boss->Skills()[1].get());
    boss->RefreshEngagementRange();
    EXPECT_FLOAT_EQ(boss->AttackDistance(), 6) << "due after one basic attack";
    ASSERT_EQ(boss->SelectNextSkill({0, 0, 5}), special);
    boss->OnSkillCompleted(*special);
    ASSERT_EQ(boss->SelectNextSkill({0, 0, 1}), boss->Skills()[1].get());
    boss->RefreshEngagementRange();
    EXPECT_FLOAT_EQ(boss->AttackDistance(), 2) << "cooling down";
    boss->OnUpdate(0.99f, {0, 0, 5});
    EXPECT_FLOAT_EQ(boss->AttackDistance(), 2);
    boss->OnUpdate(0.02f, {0, 0, 5});
    EXPECT_FLOAT_EQ(boss->AttackDistance(), 6) << "the frame the cooldown ends";
}

struct RestCase {
    float restAfter;
    float ratePunch;
    float lastAttackDuration;
};

class BossRestTest : public ::testing::TestWithParam<RestCase> {};

// The idle state waits RatePunch − LastAttackDuration: restAfter 0.5 at 2 rests 0.5 s; 3 rests the full 2 s;
// a negative restAfter leaves what the skill set.
TEST_P(BossRestTest, RestAfterSetsTheIdleWait) {
    const RestCase& c = GetParam();
    BossRig rig;
    rig.AddSkill("B")->restAfter = c.restAfter;
    EnemyConfigs config = BossRig::BossConfig({"B"});
    config.RatePunch = c.ratePunch;
    EnemyBossSkillControl* boss = rig.SpawnBoss(config);
    boss->SetLastAttackDuration(0.7f);
    boss->OnSkillCompleted(*boss->Skills()[0]);
    EXPECT_FLOAT_EQ(boss->LastAttackDuration(), c.lastAttackDuration);
}

INSTANTIATE_TEST_SUITE_P(Rests, BossRestTest,
                         ::testing::Values(RestCase{0.5f, 2, 1.5f}, RestCase{3, 2, 0}, RestCase{-1, 2, 0.7f},
                                           RestCase{0.25f, 0, 0.75f}));

struct RangeCase {
    float maxRange;
    float minRange;
    bool useConfigured;
    float attackRangeStat;
    float distance;
    bool inRange;
};

class BossSkillRangeTest : public ::testing::TestWithParam<RangeCase> {};

// maxRange 0 has no upper limit; the configured attack range falls back to maxRange while its stat is 0.
TEST_P(BossSkillRangeTest, IsInRangeHorizontally) {
    const RangeCase& c = GetParam();
    BossRig rig;
    auto skill = rig.AddSkill("B", 0, c.maxRange);
    skill->minRange = c.minRange;
    skill->useConfiguredAttackRange = c.useConfigured;
    EnemyConfigs config = BossRig::BossConfig({"B"});
    config.AttackRange = c.attackRangeStat;
    EnemyBossSkillControl* boss = rig.SpawnBoss(config, {.stageAttackDistance = 0});
    EXPECT_EQ(boss->Skills()[0]->IsInRange({0, 7, c.distance}), c.inRange);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, BossSkillRangeTest,
    ::testing::Values(RangeCase{0, 2, false, 0, 1.9f, false}, RangeCase{0, 2, false, 0, 2, true},
                      RangeCase{0, 2, false, 0, 500, true}, RangeCase{3, 0, true, 0, 3, true},
                      RangeCase{3, 0, true, 0, 3.1f, false}, RangeCase{3, 0, true, 5, 4.5f, true}));

// A boss without a basic attack in its configuration fights with the fallback: the enemy's normal attack.
TEST(BossSkillBuildTest, FallsBackToTheNormalAttackAndSkipsUnknownSkills) {
    BossRig rig;
    rig.AddSkill("Special", 2);
    const EnemyConfigs config = BossRig::BossConfig({"Special", "Missing"});
    EnemyBossSkillControl* boss = rig.SpawnBoss(config);
    ASSERT_EQ(boss->Skills().size(), 2u);
    EXPECT_EQ(boss->Skills()[1]->type, BossSkillType::MeleeAttack);
    EXPECT_TRUE(boss->Skills()[1]->BaseConfig()->IsBasicAttack());
    EXPECT_FLOAT_EQ(boss->Skills()[1]->Range(), 0);
}

// A pooled boss initialised again with another configuration takes its stats and skills.
TEST(BossSkillBuildTest, ASecondInitWithAnotherConfigurationTakesItsStatsAndSkills) {
    BossRig rig;
    rig.AddSkill("B");
    rig.AddSkill("C");
    EnemyConfigs first = BossRig::BossConfig({"B"});
    EnemyConfigs second = BossRig::BossConfig({"B", "C"});
    second.Health = 300;
    second.Damage = 20;
    EnemyBossSkillControl* boss = rig.SpawnBoss(first);
    boss->gameObject()->SetActive(false);
    boss->Init(&second, 1.5f);
    boss->ResetToBase();
    EXPECT_EQ(boss->Stats().Health, 300);
    EXPECT_EQ(boss->Stats().Damage, 20);
    EXPECT_EQ(boss->Config(), &second);
    EXPECT_EQ(boss->Skills().size(), 2u);
    EXPECT_FLOAT_EQ(boss->PublishedMaxHealth(), 300);
}

// A stun mid-skill cancels it with its full cooldown; the hero's death cancels it and starts none.
TEST(BossSkillRuntimeTest, InterruptionsCancelTheSkill) {
    for (const bool stun : {true, false}) {
        BossRig rig;
        auto configured = rig.AddSkill("B");
        configured->cooldown = 4;
        configured->duration = 5;
        const EnemyConfigs config = BossRig::BossConfig({"B"});
        EnemyBossSkillControl* boss = rig.SpawnBoss(config);
        boss->ChangeState(boss->AttackState());
        testing::TestSkill* skill = BossRig::SkillAt(*boss, 0);
        ASSERT_NE(skill, nullptr);
        ASSERT_EQ(boss->SkillAttackState()->ActiveSkill(), skill);
        if (stun) {
            ASSERT_TRUE(boss->ApplyStun(1));
        } else {
            boss->FreezeCombatForPlayerDeath();
        }
        EXPECT_EQ(boss->SkillAttackState()->ActiveSkill(), nullptr);
        EXPECT_GE(skill->cancels, 1);
        EXPECT_FLOAT_EQ(skill->CooldownRemaining(), stun ? 4.0f : 0.0f) << (stun ? "stun" : "hero death");
    }
}

// A chained skill whose successor cannot be used leaves the boss in its attack state with no skill; once
// the hero is beyond reach the boss walks.
TEST(BossSkillRuntimeTest, AChainWithNothingToStartWaitsThenWalks) {
    BossRig rig;
    auto skill = rig.AddSkill("B", 0, 2);
    skill->chainNextAction = true;
    skill->cooldown = 10;
    const EnemyConfigs config = BossRig::BossConfig({"B"});
    EnemyBossSkillControl* boss = rig.SpawnBoss(config);
    rig.heroPosition = {0, 0, 1.5f};
    boss->ChangeState(boss->AttackState());
    ASSERT_TRUE(rig.RunUntil(
        boss, [&] { return boss->Skills()[0]->CooldownRemaining() > 0; }, 1));
    rig.Run(boss, 0.3f);
    EXPECT_TRUE(boss->IsInState(boss->AttackState()));
    EXPECT_EQ(boss->SkillAttackState()->ActiveSkill(), nullptr);
    rig.heroPosition = {0, 0, 3};
    rig.Frame(boss);
    EXPECT_TRUE(boss->IsInState(boss->MovingState()));
}

}  // namespace
}  // namespace game
