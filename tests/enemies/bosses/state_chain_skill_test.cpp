#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "boss_test_rig.h"
#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/state_chain_skill.h"

namespace game {
namespace {

using testing::SkillKindRig;

// "Walk" and "Windup" play 1 s, "Strike" 0.8 s; none loops.
engine::anim::AnimatorControllerPtr ChainController() {
    nlohmann::json states = nlohmann::json::array({{{"name", "Movement"}, {"length", 1.0}, {"loop", true}}});
    for (const auto& [name, length] :
         {std::pair{"Walk", 1.0}, std::pair{"Windup", 1.0}, std::pair{"Strike", 0.8}})
        states.push_back({{"name", name}, {"length", length}});
    return engine::anim::AnimatorController::Read(nlohmann::json{{"name", "chain"}, {"states", states}});
}

StateChainStep Step(const char* state, float advanceAt = 1, float minDuration = 0) {
    return {.state = state, .advanceAt = advanceAt, .minDuration = minDuration};
}

std::shared_ptr<StateChainSkillConfig> ChainConfig(std::vector<StateChainStep> steps) {
    auto config = std::make_shared<StateChainSkillConfig>();
    config->steps = std::move(steps);
    return config;
}

SkillKindRig::Options ChainRig() {
    return {.controller = ChainController(), .movementSpeed = 2};
}

struct MovingCase {
    const char* name;
    float stopDistance;
    float arrivesWithin;
};

class StateChainMovingTest : public ::testing::TestWithParam<MovingCase> {};

// The moving step walks at 2 × 1.5 to the hero 6 ahead, playing its 1 s state again from 0.6 on, and the
// chain ends once the boss stands within the stop distance (at least 0.05).
TEST_P(StateChainMovingTest, WalksToTheStopDistanceReplayingItsState) {
    const MovingCase& c = GetParam();
    SkillKindRig rig(ChainRig());
    rig.heroPosition = {0, 0, 6};
    StateChainStep walk = Step("Walk");
    walk.moveSpeedMultiplier = 1.5f;
    walk.stopDistance = c.stopDistance;
    StateChainSkill& skill = rig.Make<StateChainSkill>(ChainConfig({walk}));
    float mostPlayed = 0;
    while (rig.time < 5 && rig.Tick(skill) == BossSkillStatus::Running) {
        const auto state = rig.lastDriver->Animator()->GetCurrentAnimatorStateInfo(0);
        mostPlayed = std::max(mostPlayed, state.normalizedTime);
    }
    const float left =
        BossCombatUtility::HorizontalDistance(rig.boss->transform()->position(), rig.heroPosition);
    EXPECT_LE(left, c.arrivesWithin + 1e-4f);
    EXPECT_GE(left, c.stopDistance - 1e-4f);
    EXPECT_NEAR(rig.time, (6 - c.stopDistance) / 3 + 0.05f, 0.051f);
    EXPECT_LT(mostPlayed, 0.6f + 0.11f) << "replayed from the start";
}

INSTANTIATE_TEST_SUITE_P(Moving, StateChainMovingTest,
                         ::testing::Values(MovingCase{"StopsShort", 1.5f, 1.5f},
                                           MovingCase{"ZeroStopsAtTheMinimum", 0, 0.05f}),
                         [](const auto& param) { return std::string(param.param.name); });

struct StandingCase {
    const char* name;
    std::vector<StateChainStep> steps;
    float advancesAt;  // to the second step; -1 for a chain of one
    float ends;
};

class StateChainStandingTest : public ::testing::TestWithParam<StandingCase> {};

// A standing step advances once its state reached advanceAt, but not before minDuration; a step whose state
// never plays gives way after 0.5 s; the last step (0.8 s) ends once its state played 1.5 times.
TEST_P(StateChainStandingTest, AdvancesAndEnds) {
    const StandingCase& c = GetParam();
    SkillKindRig rig(ChainRig());
    StateChainSkill& skill = rig.Make<StateChainSkill>(ChainConfig(c.steps));
    float advancedAt = -1;
    float ends = -1;
    while (ends < 0 && rig.time < 5) {
        if (rig.Tick(skill) == BossSkillStatus::Completed) ends = rig.time;
        if (advancedAt < 0 && skill.StepIndex() == 1) advancedAt = rig.time;
    }
    EXPECT_NEAR(advancedAt, c.advancesAt, 0.051f);
    EXPECT_NEAR(ends, c.ends, 0.051f);
}

INSTANTIATE_TEST_SUITE_P(
    Standing, StateChainStandingTest,
    ::testing::Values(StandingCase{"AtAdvanceAt", {Step("Windup", 0.5f, 0.2f), Step("Strike")}, 0.5f, 1.7f},
                      StandingCase{"AfterMinDuration", {Step("Windup", 0.5f, 0.8f), Step("Strike")}, 0.8f, 2},
                      StandingCase{"MissingFirstState", {Step("Gone"), Step("Strike")}, 0.5f, 1.7f},
                      StandingCase{"MissingLastState", {Step("Gone")}, -1, 0.5f}),
    [](const auto& param) { return std::string(param.param.name); });

// A telegraph template: particles only, so the skill's size lands on its scale.
engine::GameObject* Telegraph() {
    engine::GameObject* marker = engine::GameObject::Create("Telegraph");
    marker->AddComponent<engine::ParticleSystem>();
    return marker;
}

// The telegraph shows once on its event, sized from the hit (width, 1, reach); the one shaped hit of the
// use takes it away, and later damage events hit no more.
TEST(StateChainHitTest, TheTelegraphShowsOnItsEventAndGoesAtTheShapedHit) {
    SkillKindRig rig(ChainRig());
    auto config = ChainConfig({Step("Windup")});
    config->indicatorPrefab = Telegraph();
    config->useHitDefinition = true;
    config->hit.shape = BossHitShape::Always;
    config->hit.damageSize = 3;
    config->hit.range = 4;
    StateChainSkill& skill = rig.Make<StateChainSkill>(config);
    skill.OnAnimationEvent(BossAnimEvent::NormalDamage);
    skill.Begin(rig.heroPosition);
    rig.heroHits.clear();

    skill.OnAnimationEvent(BossAnimEvent::AttackSkillStart);
    engine::GameObject* shown = skill.Indicator();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform()->localScale(), engine::Vector3(3, 1, 4));
    skill.OnAnimationEvent(BossAnimEvent::AttackSkillStart);
    EXPECT_EQ(skill.Indicator(), shown) << "one at a time";

    skill.OnAnimationEvent(BossAnimEvent::SkillDamage);
    EXPECT_EQ(skill.Indicator(), nullptr);
    skill.OnAnimationEvent(BossAnimEvent::NormalDamage);
    EXPECT_EQ(rig.heroHits.size(), 1u);
}

// Without the shaped hit, every damage event is a plain hit of the multiplier; a telegraph left showing goes
// with the end of the chain.
TEST(StateChainHitTest, PlainHitsOnEveryDamageEvent) {
    SkillKindRig rig(ChainRig());
    auto config = ChainConfig({Step("Gone")});
    config->damageMultiplier = 0.5f;
    config->indicatorPrefab = Telegraph();
    StateChainSkill& skill = rig.Make<StateChainSkill>(config);
    skill.OnAnimationEvent(BossAnimEvent::AttackSkillStart);
    for (BossAnimEvent damage :
         {BossAnimEvent::NormalDamage, BossAnimEvent::SkillDamage, BossAnimEvent::AttackHit})
        skill.OnAnimationEvent(damage);
    ASSERT_EQ(rig.heroHits.size(), 2u);
    EXPECT_FLOAT_EQ(rig.heroHits[1].Damage, 0.5f * rig.config.Damage);
    EXPECT_NE(skill.Indicator(), nullptr);
    EXPECT_GT(rig.RunToEnd(skill), 0);
    EXPECT_EQ(skill.Indicator(), nullptr);
}

}  // namespace
}  // namespace game
