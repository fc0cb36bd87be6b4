/*
 * Exercises the skill cast state by advancing the hero in fixed frames and reading what a
 * recording skill logic was told. A test builds a hero, adds skills to him and then casts one
 * directly or lets the hero choose one. With an animator the clip's progress times the cast;
 * without one, fixed time limits do, so both paths are checked by counting frames. The later tests
 * leave the single cast and look at skill choice, cast modes and the calls the hero passes on to
 * his skills.
 */
#include "hero/states/player_skill_cast_state.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/registry_test_enemies.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/state_name_hash.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/states/player_basic_attack_state.h"
#include "hero/states/player_flow_states.h"
#include "hero/states/player_turn_state.h"
#include "hero_state_test.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/i_looping_skill_logic.h"
#include "skills/framework/skill_base_logic.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {
namespace {

// A sixteenth of a second is exact in binary, so frames add up without rounding: 8 frames are
// exactly 0.5 s and 16 exactly 1 s.
constexpr float kFrame = 0.0625f;
constexpr const char* kCastStateName = "Cast";
constexpr int32_t kCastState = engine::StateNameToId(kCastStateName);

// Every skill type counts as supported, so the skill choice sees the test's skills.
struct SkillingLogic : HeroBaseLogic {
    SkillingLogic() : HeroBaseLogic(HeroLogicType::Gunner) {}
    void OnInitStates() override {}
    bool SupportsAbility(const BaseAbilities* ability) const override { return ability != nullptr; }
};

// A skill whose cast shape the test sets; it records what the cast state tells it.
struct TestSkillLogic : SkillBaseLogic {
    TestSkillLogic() : SkillBaseLogic(SkillType::BulletRain) {}
    void Activate() override { ++activated; }
    bool CanSelect() const override { return selectable; }
    // A castRange of 0 passes the hero's attack range through, so only a test that sets a positive
    // value gives its skill a reach of its own.
    float GetCastRange(float attackRange) const override { return castRange > 0 ? castRange : attackRange; }
    bool IsChanneling() const override { return channeling; }
    float CastWindupDuration() const override { return windup; }
    float CastChannelHoldNormalizedTime() const override { return hold; }
    void OnCastCharge(float timeToRelease) override { charges.push_back(timeToRelease); }
    void OnCastStart() override { ++started; }
    void OnCastEnd() override { ++ended; }
    void Tick(float deltaTime) override { ticked += deltaTime; }
    void Stop() override { ++stopped; }
    void OnPresentationPaused(bool isPaused) override {
        paused = isPaused;
        SkillBaseLogic::OnPresentationPaused(isPaused);
    }
    DamageInfo ModifyIncomingDamage(DamageInfo info) override {
        info.Damage *= damageFactor;
        return info;
    }

    int activated = 0, started = 0, ended = 0, stopped = 0;
    float ticked = 0, damageFactor = 1;
    std::vector<float> charges;
    bool selectable = true, channeling = false, paused = false;
    // A hold of -1 stands for no hold, so a cast with a wind-up goes to recovery as soon as it has
    // triggered.
    float castRange = 0, windup = 0, hold = -1;
};

// Keeps looping until the test sets loopEndRequested; loopEnds then shows when the loop end began,
// which is later than the request.
struct TestLoopingSkillLogic : TestSkillLogic, ILoopingSkillLogic {
    bool IsLoopEndRequested() const override { return loopEndRequested; }
    int32_t LoopEndAnimationStateHash() const override { return 0; }
    void OnLoopEndAnimation() override { ++loopEnds; }
    bool loopEndRequested = false;
    int loopEnds = 0;
};

class PlayerSkillCastStateTest : public testing::HeroStateTest<SkillingLogic> {
protected:
    PlayerSkillCastStateTest() : HeroStateTest(kFrame) {}
    // The Cast clip lasts 1 s, so its normalized time and its seconds are the same number, and the
    // frame counts expected below rest on that. Without a controller no clip progress is reported
    // and the cast state has to go by time alone.
    void MakeHero(bool withAnimator) {
        const nlohmann::json controller{
            {"name", "hero"},
            {"parameters", {{{"name", "vel"}, {"type", "float"}, {"default", 0}}}},
            {"states",
             {{{"name", "Idle"}, {"length", 1.0}, {"loop", true}},
              {{"name", "DefaultShoot_execute"}, {"length", 0.5}},
              {{"name", "Cast"}, {"length", 1.0}}}}};
        HeroStateTest::MakeHero(withAnimator ? &controller : nullptr);
    }
    // A skill of the hero, attached in this run and listed as his own, with a logic of type L.
    template <class L = TestSkillLogic>
    L* AddSkill(SkillCastMode mode = SkillCastMode::Animated, const char* castState = "",
                float hitTime = -1) {
        auto config = std::make_shared<BaseAbilities>();
        config->SkillType = SkillType::BulletRain;
        config->CastMode = mode;
        config->CastAnimationState = castState;
        config->CastHitNormalizedTime = hitTime;
        config->SkillCoolDown = 5;
        // The config goes into the logic's own list and into the attached list. Both are needed
        // for a skill to be chosen: the test of the list order takes one out of the attached list
        // alone and it is passed over.
        logic->ExclusiveSkills.push_back(config);
        hero->GetCombatStats()->SkillAttached().push_back(config);
        AbilityRuntimeInstance* instance = abilities->RegisterAbility(config, hero->gameObject());
        auto skill = std::make_unique<L>();
        // Taken before the move, which leaves the unique_ptr empty. The instance owns the logic
        // from then on, so the returned pointer must not be deleted by a test.
        L* raw = skill.get();
        instance->SetLogic(std::move(skill));
        // Kept in the order of the AddSkill calls, so instances[n] belongs to the n-th skill
        // added, counted from 0.
        instances.push_back(instance);
        return raw;
    }
    void Cast(AbilityRuntimeInstance* instance) {
        // Set before the state change, because entering the state already uses the instance: a
        // wind-up without a cast state charges on entry.
        logic->SkillCastState()->SetSkillInstance(instance);
        hero->ChangeState(logic->SkillCastState());
    }
    bool Casting() const { return hero->CurrentState() == logic->SkillCastState(); }
    // Combat frames until the cast state is left (at most `limit`).
    int FramesUntilLeft(int limit = 200) {
        int frames = 0;
        // The limit turns a cast that never ends into a wrong frame count instead of an endless
        // loop.
        while (Casting() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    // Initialised after the HeroStateTest base and before a test body runs, so AddSkill can rely
    // on it.
    AbilitiesManager* abilities = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    std::vector<AbilityRuntimeInstance*> instances;
};

TEST_F(PlayerSkillCastStateTest, AWindupWithoutCastStateChargesOnEntryAndTriggersWhenItEnds) {
    MakeHero(true);
    TestSkillLogic* skill = AddSkill();
    skill->windup = 0.5f;
    Cast(instances[0]);
    EXPECT_EQ(skill->charges, std::vector<float>{0.5f}) << "charged on entry with the whole wind-up";
    EXPECT_TRUE(hero->GetPlayerAnimator()->IsPlayingOrBlendingTo(AnimationLibHash::Idle));
    // Seven frames reach 0.4375 s, just short of the 0.5 s wind-up; the eighth lands on it
    // exactly.
    for (int frame = 0; frame < 7; ++frame) Frame();
    EXPECT_EQ(skill->activated, 0);
    Frame();
    EXPECT_EQ(skill->activated, 1) << "triggered at 0.5 s";
    EXPECT_EQ(hero->CurrentState(), hero->RecoveryState());
    EXPECT_EQ(skill->ended, 1);
    Frame();
    EXPECT_EQ(hero->CurrentState(), hero->IdleState()) << "a recovery of 0 s lasts one frame";
}

TEST_F(PlayerSkillCastStateTest, CastsThatTheAnimatorNeverReportsEndByTime) {
    MakeHero(false);
    TestSkillLogic* plain = AddSkill();
    Cast(instances[0]);
    // 1.1 s is 17.6 frames, so the eighteenth is the first to pass it.
    EXPECT_EQ(FramesUntilLeft(), 18) << "1.1 s";
    EXPECT_EQ(plain->activated, 1) << "triggered on the way out";

    auto* looping = AddSkill<TestLoopingSkillLogic>();
    Cast(instances[1]);
    for (int frame = 0; frame < 16; ++frame) Frame();
    EXPECT_EQ(looping->activated, 1) << "a looping cast triggers after 1 s";
    for (int frame = 0; frame < 4; ++frame) Frame();
    EXPECT_TRUE(Casting()) << "the loop runs until its end is asked for";
    looping->loopEndRequested = true;
    // Seven frames after the request are 0.4375 s, and the next one reaches the 0.5 s after which
    // the loop end starts.
    for (int frame = 0; frame < 7; ++frame) Frame();
    EXPECT_EQ(looping->loopEnds, 0);
    Frame();
    EXPECT_EQ(looping->loopEnds, 1) << "the loop end starts 0.5 s after the request";
    // 0.95 s is 15.2 frames, rounded up to 16 because the state is left only on a whole frame.
    EXPECT_EQ(FramesUntilLeft(), 16) << "and leaves 0.95 s later";
}

TEST_F(PlayerSkillCastStateTest, APlainCastTriggersAtItsHitTimeAndLeavesAfterItsAnimation) {
    MakeHero(true);
    TestSkillLogic* skill = AddSkill(SkillCastMode::Animated, kCastStateName, 0.5f);
    Cast(instances[0]);
    int frames = 0;
    while (skill->activated == 0 && frames < 40) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 8) << "the clip reaches half its length";
    EXPECT_TRUE(Casting());
    // The 8 frames up to the hit and these 10 make 18, the first whole frame past 1.1 s. The
    // trigger at the hit must not be repeated on leaving, hence the count of 1 below.
    EXPECT_EQ(FramesUntilLeft(), 10) << "the clip's length plus 0.1 s";
    EXPECT_EQ(skill->activated, 1);
}

TEST_F(PlayerSkillCastStateTest, AWindupSpeedsTheCastSoItsHitLandsWhenTheWindupEnds) {
    MakeHero(true);
    TestSkillLogic* skill = AddSkill(SkillCastMode::Animated, kCastStateName, 0.5f);
    skill->windup = 0.25f;
    Cast(instances[0]);
    EXPECT_TRUE(skill->charges.empty()) << "with a cast state the animation gives the charge";
    // The call takes the place of the animation's own charge event. A type of None is accepted by
    // the running cast, although its skill is of type BulletRain.
    logic->OnSkillChargeAnimation(SkillType::None);
    ASSERT_EQ(skill->charges.size(), 1u);
    EXPECT_FLOAT_EQ(skill->charges[0], 0.25f);
    Frame();
    PlayerAnimator* playerAnimator = hero->GetPlayerAnimator();
    float shown = 0;
    ASSERT_TRUE(playerAnimator->TryGetStateNormalizedTime(kCastState, shown));
    // After one frame 0.25 - 0.0625 = 0.1875 s of wind-up are left for the clip's way to 0.5. Had
    // the clip shown 0.125, for instance, the speed would have to be 0.375 / 0.1875 = 2.
    EXPECT_FLOAT_EQ(playerAnimator->PlaybackSpeed(), (0.5f - shown) * 1.0f / (0.25f - kFrame))
        << "the rest of the clip up to its hit in the rest of the wind-up";
    // Together with the frame above these make four, which is the whole wind-up of 0.25 s.
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(skill->activated, 1);
    EXPECT_EQ(playerAnimator->PlaybackSpeed(), 1) << "restored once triggered";
    EXPECT_EQ(hero->CurrentState(), hero->RecoveryState()) << "no hold: recovery at once";
}

TEST_F(PlayerSkillCastStateTest, AChannelHoldsTheCastUntilItStopsThenPlaysItOut) {
    MakeHero(true);
    TestSkillLogic* skill = AddSkill(SkillCastMode::Animated, kCastStateName, 0.25f);
    skill->windup = 0.125f;
    skill->hold = 0.5f;
    skill->channeling = true;
    Cast(instances[0]);
    // 40 frames are 2.5 s, well past the 1.1 s after which a plain cast leaves, so only the
    // channel can still be holding this one.
    for (int frame = 0; frame < 40; ++frame) Frame();
    PlayerAnimator* playerAnimator = hero->GetPlayerAnimator();
    EXPECT_TRUE(Casting()) << "a channel never ends on its own";
    EXPECT_EQ(playerAnimator->PlaybackSpeed(), 0) << "frozen at the hold time";
    EXPECT_EQ(logic->IsAnyActionReady(0, true), false) << "no action while channelling";

    float held = 0;
    ASSERT_TRUE(playerAnimator->TryGetStateNormalizedTime(kCastState, held));
    // One frame moves the 1 s clip by 0.0625 at normal speed, so the freeze may come up to that
    // much past the hold time.
    EXPECT_NEAR(held, 0.5f, kFrame);
    skill->channeling = false;
    Frame();
    EXPECT_EQ(playerAnimator->PlaybackSpeed(), 1) << "the hold is released";
    const int frames = FramesUntilLeft();
    // Roughly half the clip is still to play, about 8 frames, so a count above 5 shows that it is
    // played out and not cut off at the release.
    EXPECT_GT(frames, 5);
    // The release frame has already run, so 30 more make 31 frames or 1.9375 s, the first whole
    // frame past 1.9 s.
    EXPECT_LE(frames, 30) << "at most 1.9 s after the release";
    EXPECT_EQ(skill->activated, 1);
}

TEST_F(PlayerSkillCastStateTest, PausingTheRunPausesTheSkillPresentation) {
    MakeHero(true);
    TestSkillLogic* skill = AddSkill();
    // No cast is under way here: the pause goes in at the animator and reaches an attached skill
    // whether or not it is being cast.
    hero->GetPlayerAnimator()->SetGameplayPaused(true);
    EXPECT_TRUE(skill->paused);
    hero->GetPlayerAnimator()->SetGameplayPaused(false);
    EXPECT_FALSE(skill->paused);
}

TEST_F(PlayerSkillCastStateTest, AnInstanceReleasedDuringTheCastEndsIt) {
    MakeHero(true);
    AddSkill()->windup = 0.5f;
    Cast(instances[0]);
    // The wind-up would last 8 frames, so leaving after the single frame below can only come from
    // the release.
    abilities->StopAllAbilities();
    Frame();
    EXPECT_EQ(hero->CurrentState(), hero->RecoveryState());
    EXPECT_EQ(logic->SkillCastState()->SkillInstance(), nullptr);
}

TEST_F(PlayerSkillCastStateTest, AnimationEventsReachOnlyTheSkillOfTheirType) {
    MakeHero(false);
    TestSkillLogic* skill = AddSkill();
    logic->OnSkillAnimationHit(SkillType::None);
    EXPECT_EQ(skill->activated, 0) << "not casting";
    Cast(instances[0]);
    logic->OnSkillAnimationHit(SkillType::BulletSpin);
    EXPECT_EQ(skill->activated, 0) << "another skill's event";
    // The first hit triggers the skill and the second, with type None, finds the cast already
    // triggered. No frame runs in this test, so the time limits cannot trigger it instead.
    logic->OnSkillAnimationHit(SkillType::BulletRain);
    logic->OnSkillAnimationHit(SkillType::None);
    EXPECT_EQ(skill->activated, 1) << "once per cast";
}

TEST_F(PlayerSkillCastStateTest, InterruptingKeepsACastUnlessForced) {
    MakeHero(false);
    AddSkill();
    Cast(instances[0]);
    hero->InterruptCombat(false);
    EXPECT_TRUE(Casting());
    hero->InterruptCombat(true);
    EXPECT_EQ(hero->CurrentState(), hero->IdleState());
}

TEST_F(PlayerSkillCastStateTest, TheReadySkillIsTheFirstCastableOneInListOrder) {
    MakeHero(false);
    AddSkill(SkillCastMode::Passive);
    AddSkill()->castRange = 0.5f;
    TestSkillLogic* unselectable = AddSkill();
    unselectable->selectable = false;
    AddSkill();
    AddSkill();
    AddSkill();
    // Index 3 leaves the attached list only; its instance stays registered. What remains is 0
    // passive, 1 with a range of 0.5, 2 unselectable, 4 ready and 5 cooling down.
    hero->GetCombatStats()->SkillAttached().erase(hero->GetCombatStats()->SkillAttached().begin() + 3);
    instances[5]->CurrentCooldownTimer = 1;
    EXPECT_EQ(logic->GetReadySkill(1.0f), instances[4]) << "passive, out of range, unselectable, unattached";
    EXPECT_EQ(logic->GetReadySkill(0.25f), instances[1]) << "within the short cast range";
    // Triggering starts the cooldown of the last ready skill. With none left, the answers below
    // follow the second argument alone.
    instances[4]->Trigger();
    EXPECT_EQ(logic->GetReadySkill(1.0f), nullptr) << "cooling skills are passed over";
    EXPECT_TRUE(logic->IsAnyActionReady(1.0f, true));
    EXPECT_FALSE(logic->IsAnyActionReady(1.0f, false));
    hero->ChangeState(hero->SpawnState());
    // Skills 4 and 5 were both cooling, and 4 is returned because it comes first in the list.
    EXPECT_EQ(logic->GetReadySkill(1.0f), instances[4]) << "every skill is ready again after the spawn";
}

TEST_F(PlayerSkillCastStateTest, TheNextActionCastsAReadySkillAsItsModeSays) {
    MakeHero(false);
    TestSkillLogic* animated = AddSkill();
    hero->SetCurrentTarget(enemy);
    hero->SelectAndExecuteNextAction();
    EXPECT_TRUE(Casting()) << "an animated skill goes through the cast state";
    EXPECT_EQ(animated->started, 1);

    // The second half needs a fresh hero whose only skill is the instant one. The instances go
    // too, since they belong to the destroyed hero's skills.
    engine::DestroyImmediate(hero->gameObject());
    MakeHero(false);
    instances.clear();
    TestSkillLogic* instant = AddSkill(SkillCastMode::Instant);
    hero->SetCurrentTarget(enemy);
    hero->ChangeState(logic->BasicAttackState());
    hero->SelectAndExecuteNextAction();
    EXPECT_EQ(instant->activated, 0) << "not during a basic attack";
    EXPECT_EQ(hero->CurrentState(), logic->BasicAttackState());
    // The turn state, unlike the basic attack state, lets the next action through, so the same
    // ready skill now fires without entering the cast state.
    hero->ChangeState(hero->TurnState());
    hero->SelectAndExecuteNextAction();
    EXPECT_EQ(instant->activated, 1);
    EXPECT_EQ(hero->CurrentState(), hero->IdleState());

    instant->channeling = true;
    hero->SetCurrentTarget(enemy);
    hero->ChangeState(hero->TurnState());
    hero->SelectAndExecuteNextAction();
    EXPECT_EQ(hero->CurrentState(), hero->IdleState())
        << "a channelling skill: idle, basic attack ready or not";
}

TEST_F(PlayerSkillCastStateTest, TheHeroFansFramesStopsAndIncomingDamageOutToEachSkill) {
    MakeHero(false);
    TestSkillLogic* halving = AddSkill();
    TestSkillLogic* halvingAgain = AddSkill();
    halving->damageFactor = 0.5f;
    halvingAgain->damageFactor = 0.5f;
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(halving->ticked, 2 * kFrame);
    EXPECT_FLOAT_EQ(halvingAgain->ticked, 2 * kFrame);

    // The factors multiply: 40 becomes 20 and then 10, which leaves 90 of 100 health. If only one
    // skill were asked, 80 would be left.
    hero->TakeDamage({.Damage = 40});
    EXPECT_FLOAT_EQ(hero->GetCombatStats()->Health(), 90) << "each skill changes the hit in turn";

    hero->StopCombat();
    EXPECT_EQ(halving->stopped, 1);
    EXPECT_EQ(halvingAgain->stopped, 1);
    // Stop comes a second time although combat was already stopped, so a skill logic has to cope
    // with repeated calls.
    hero->gameObject()->SetActive(false);
    EXPECT_EQ(halvingAgain->stopped, 2) << "a disabled hero stops his skills";
}

}  // namespace
}  // namespace game
