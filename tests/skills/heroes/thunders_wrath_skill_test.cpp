/*
 * Drives a channelled skill that calls bolts on enemy groups, and checks when bolts land, where
 * they land and how the channel closes. A test either goes through the hero's cast state with
 * Cast, which plays the 0.5 s opening first, or calls ForceReady and Trigger to open the channel
 * at once. After that Frame advances time, and the tests read the logic's pending strikes and
 * bolts left, the instance's cooldown and the enemy's health. A frame is 1/16 s, so the frame
 * counts used here stand for fixed moments of the channel.
 */
#include "skills/heroes/thunders_wrath_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "run/gameplay_manager.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/skill_cast_test_hero.h"

namespace game {
namespace {

// The thunder hero whose 0.5 s cast animation opens the looping channel held by "Wrath_Loop".
class ThundersWrathSkillTest : public testing::SkillCastTestHero {
protected:
    void SetUp() override {
        MakeHero(
            {.states = nlohmann::json::array({{{"name", "WrathStart"}, {"length", 0.5}},
                                              {{"name", "Hero_Thundercaller_Skill2_End"}, {"length", 0.5}}}),
             .parameters = nlohmann::json::array({{{"name", "Wrath_Loop"}, {"type", "bool"}}})});
        skill->CastAnimationState = "WrathStart";
        // Ten seconds lets the tests read a cooldown timer above 9 as one that has only just
        // started.
        skill->SkillCoolDown = 10;
        warning = engine::GameObject::Create("WrathWarning");
        warning->SetActive(false);
        // The template's pointer is kept because it is also the key by which PooledCount finds
        // returned markers.
        skill->warningVfxPrefab = warning;
        logic = AddSkill<ThundersWrathSkillLogic>(skill);
    }
    bool LoopFlag() const { return animator->GetBool("Wrath_Loop"); }
    // Seconds from now until the channel starts, a frame at a time.
    void FramesUntilChanneling() {
        // Gives up after 40 frames (2.5 s) and reports nothing, so the caller has to check that
        // the channel did open.
        for (int frame = 0; frame < 40 && !logic->IsChanneling(); ++frame) Frame();
    }

    std::shared_ptr<ThundersWrathSkill> skill = std::make_shared<ThundersWrathSkill>();
    engine::GameObject* warning = nullptr;
    ThundersWrathSkillLogic* logic = nullptr;
};

TEST_F(ThundersWrathSkillTest, BoltsCalledEverySecondLandAfterTheirWarningAndTheChannelEndsItself) {
    ASSERT_NE(logic, nullptr) << "the factory makes the wrath's logic";
    // Five bolts a second apart plus 0.1 s. This is only an upper limit: the channel below ends
    // earlier, with its last landing.
    EXPECT_FLOAT_EQ(skill->GetActiveTime(instance), 5.1f);
    BaseEnemyControl* enemy = Spawn({1, 0, 0});
    Cast();
    EXPECT_TRUE(LoopFlag()) << "set at the cast's start";
    FramesUntilChanneling();
    ASSERT_TRUE(logic->IsChanneling());
    EXPECT_EQ(logic->PendingStrikes().size(), 1u) << "the first bolt is called at once";
    std::vector<float> landings;
    float health = Health(enemy);
    float endedAt = -1;
    // The cap of 100 frames is 6.25 s, longer than the active time, so a cast that never closes
    // fails the checks below instead of hanging.
    for (int frame = 1; frame <= 100 && Casting(); ++frame) {
        Frame();
        const float now = kFrame * static_cast<float>(frame);
        // A landing is seen as a drop in health between two frames, timed from the channel's
        // start.
        if (Health(enemy) < health) landings.push_back(now);
        health = Health(enemy);
        // The negative start value makes this block run once, in the first frame without a
        // channel. The loop-end request must be read here, since it is cleared again when the cast
        // is left.
        if (endedAt < 0 && !logic->IsChanneling()) {
            endedAt = now;
            EXPECT_TRUE(logic->IsLoopEndRequested());
            EXPECT_FALSE(LoopFlag());
            EXPECT_FALSE(instance->IsActive) << "the cooldown starts with the channel's end";
            EXPECT_GT(instance->CurrentCooldownTimer, 9.0f);
        }
    }
    // Bolt i is called at i seconds and lands after its 0.6 s warning, so the fifth, called at 4
    // s, lands at 4.6 s.
    const std::vector<float> expected = {0.6f, 1.6f, 2.6f, 3.6f, 4.6f};
    ASSERT_EQ(landings.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(landings[i], expected[i], kFrame) << i;
    // The total backs up the landing times: two bolts in one frame would count as a single drop
    // there, but not here.
    EXPECT_FLOAT_EQ(Health(enemy), 100 - 5 * 12) << "1.2 × attack a bolt";
    EXPECT_NEAR(endedAt, 4.6f, kFrame) << "before the 5.1 s of active time";
    EXPECT_FALSE(Casting()) << "the loop end closes the cast";
    EXPECT_FALSE(logic->IsLoopEndRequested()) << "cleared on leaving";
}

TEST_F(ThundersWrathSkillTest, TheDensestGroupWinsAndTheNearerCandidateATie) {
    ASSERT_NE(logic, nullptr);
    skill->strikeRadius = 1;
    // With radius 1, the first case has three enemies around x = 2 that each cover all three, so
    // the tie goes to the one at distance 2, ahead of 2.06 and 2.5; the lone enemy at -2 is as
    // near but covers only itself. The second has two pairs, and 1.5 is the nearest of the four.
    const struct {
        std::vector<engine::Vector3> enemies;
        engine::Vector3 expected;
    } cases[] = {
        {{{-2, 0, 0}, {2.5f, 0, 0}, {2, 0, 0.5f}, {2, 0, 0}}, {2, 0, 0}},
        {{{-2, 0, 0}, {-2.5f, 0, 0}, {1.9f, 0, 0}, {1.5f, 0, 0}}, {1.5f, 0, 0}},
        {{{0, 0, 2.5f}, {0, 0, 9}}, {0, 0, 2.5f}},  // only those in attack range are candidates
    };
    for (const auto& c : cases) {
        std::vector<BaseEnemyControl*> spawned;
        for (engine::Vector3 at : c.enemies) spawned.push_back(Spawn(at));
        engine::Vector3 point(0.0f);
        ASSERT_TRUE(logic->FindLandingPoint(point));
        EXPECT_EQ(point, c.expected);
        // The enemies of one case must be gone, and the controller synced, before the next case
        // counts its groups.
        for (BaseEnemyControl* enemy : spawned) engine::DestroyImmediate(enemy->gameObject());
        enemies->CompleteJobsAndSync(0.0f);
    }
    engine::Vector3 none(0.0f);
    EXPECT_FALSE(logic->FindLandingPoint(none)) << "no candidate";
}

TEST_F(ThundersWrathSkillTest, WithoutCandidatesTheChannelEndsOnTheNextFrameOrAfterTheMarkedBoltsLand) {
    ASSERT_NE(logic, nullptr);
    instance->ForceReady();
    instance->Trigger();
    EXPECT_TRUE(logic->IsChanneling());
    EXPECT_EQ(logic->BoltsLeft(), 0) << "no candidate at activation";
    Frame();
    EXPECT_FALSE(logic->IsChanneling());
    EXPECT_TRUE(logic->IsLoopEndRequested());

    BaseEnemyControl* enemy = Spawn({1, 0, 0});
    instance->ForceReady();
    instance->Trigger();
    // The first of the five bolts is called inside Trigger, which leaves four.
    ASSERT_EQ(logic->BoltsLeft(), 4);
    for (int frame = 0; frame < 12; ++frame) Frame();  // the first bolt landed at 0.6 s
    engine::DestroyImmediate(enemy->gameObject());
    enemies->CompleteJobsAndSync(0.0f);
    // Frames 13 to 16 bring the channel to 1 s, when the second bolt is due. With no strike
    // pending by then, the channel can end in that same frame.
    for (int frame = 12; frame < 16; ++frame) Frame();
    EXPECT_EQ(logic->BoltsLeft(), 0) << "the call at 1 s finds nobody and drops the rest";
    EXPECT_FALSE(logic->IsChanneling());
}

TEST_F(ThundersWrathSkillTest, NoWarningLandsInTheFrameAndAPauseHoldsPendingBolts) {
    ASSERT_NE(logic, nullptr);
    BaseEnemyControl* enemy = Spawn({1, 0, 0});
    skill->warningDuration = 0;
    instance->ForceReady();
    instance->Trigger();
    EXPECT_FLOAT_EQ(Health(enemy), 88) << "landed at the call";
    EXPECT_TRUE(logic->PendingStrikes().empty());
    // Ends the first channel, so that its four remaining bolts can't add to the damage measured
    // below.
    logic->Stop();

    skill->warningDuration = 0.6f;
    auto* run = engine::GameObject::Create("run")->AddComponent<GameplayManager>();
    run->ChangeState(GameplayState::Loop);
    instance->ForceReady();
    instance->Trigger();
    run->ChangeState(GameplayState::Pause);
    // Twenty frames are 1.25 s, enough for a running timer to land the first bolt and call a
    // second.
    for (int frame = 0; frame < 20; ++frame) Frame();
    ASSERT_EQ(logic->PendingStrikes().size(), 1u);
    EXPECT_FLOAT_EQ(logic->PendingStrikes()[0].Timer, 0.6f) << "paused: nothing lands";
    engine::DestroyImmediate(run->gameObject());  // without a run manager skill time runs
    // Ten frames are 0.625 s: past the 0.6 s warning but short of the next call at 1 s, so exactly
    // one bolt takes 88 down to 76.
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_FLOAT_EQ(Health(enemy), 76);
}

TEST_F(ThundersWrathSkillTest, AnInterruptedCastRemovesTheMarkersAndStartsTheCooldown) {
    ASSERT_NE(logic, nullptr);
    BaseEnemyControl* enemy = Spawn({1, 0, 0});
    Cast();
    FramesUntilChanneling();
    ASSERT_EQ(logic->PendingStrikes().size(), 1u);
    ASSERT_NE(logic->PendingStrikes()[0].Warning, nullptr);
    hero->EnterIdleState();
    EXPECT_TRUE(logic->PendingStrikes().empty());
    EXPECT_EQ(SkillVfxInstance::PooledCount(warning), 1u) << "the marker is back in its pool";
    EXPECT_FALSE(logic->IsChanneling());
    EXPECT_FALSE(instance->IsActive);
    EXPECT_GT(instance->CurrentCooldownTimer, 9.0f);
    // These 1.25 s span both the marked bolt's landing at 0.6 s and the next call at 1 s.
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_FLOAT_EQ(Health(enemy), 100) << "nothing more lands";
}

TEST_F(ThundersWrathSkillTest, BoltCountsRoundHalfToEvenAndZeroBaseRadiiKeepTheTemplateSize) {
    // Bonuses add to the 5 bolts before rounding: 2.5 gives 2 and 3.5 gives 4, while 1 and -4 both
    // give 1, the minimum. The active time follows the rounded count.
    const struct {
        float bonus;  // over 5 bolts
        int bolts;
        float activeTime;
    } cases[] = {{0, 5, 5.1f}, {-2.5f, 2, 2.1f}, {-1.5f, 4, 4.1f}, {-4, 1, 1.1f}, {-9, 1, 1.1f}};
    for (const auto& c : cases) {
        instance->AddSpecialStatBonus(ThundersWrathSkill::KeyStrikeCount, c.bonus);
        EXPECT_EQ(skill->GetLightningCount(instance), c.bolts) << c.bonus;
        EXPECT_FLOAT_EQ(skill->GetActiveTime(instance), c.activeTime) << c.bonus;
        // Bonuses accumulate on the shared instance, so each one is taken back before the next
        // case.
        instance->AddSpecialStatBonus(ThundersWrathSkill::KeyStrikeCount, -c.bonus);
    }
    Spawn({1, 0, 0});
    warning->transform()->SetLocalScale(engine::Vector3(3.0f));
    // A base radius of 0 can't serve as a divisor for the marker's scale, so the template's own
    // scale of 3 has to come through unchanged.
    skill->warningVfxBaseRadius = 0;
    instance->ForceReady();
    instance->Trigger();
    ASSERT_EQ(logic->PendingStrikes().size(), 1u);
    const engine::GameObject* marker = logic->PendingStrikes()[0].Warning->GameObject();
    EXPECT_EQ(marker->transform()->localScale(), engine::Vector3(3.0f)) << "factor 1, never infinite";
}

}  // namespace
}  // namespace game
