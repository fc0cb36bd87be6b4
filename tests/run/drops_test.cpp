/*
 * Covers currency drops from the throw to the credit on the hero's CombatStats. The fixture starts
 * a run, and Throw takes a drop from the pool and animates it; a test then collects it directly,
 * lets frames carry it to the hero, or ends or clears the run. The results are read from the
 * hero's stats, the arena's labels, the recorded analytics events and the count of active drops.
 * One test uses no run and checks the range of gold piece counts alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arena_label_slots.h"
#include "config/level_exp_requirement_so.h"
#include "drop_test_scene.h"
#include "engine/scene/transform.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "recording_run_mode.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "support/analytics_ready.h"

namespace game::testing {
namespace {

// Fixes the answer to AllowsCombatProgression for the life of a run, so the same scene can be
// tested with experience allowed and refused.
class ProgressionRunMode : public RecordingRunMode {
public:
    ProgressionRunMode(std::vector<std::string>* log, bool allows) : RecordingRunMode(log), allows_(allows) {}
    bool AllowsCombatProgression() override { return allows_; }

private:
    bool allows_;
};

// A run in Loop with a hero, an arena for the labels and a drop template per currency; quarter-second
// frames.
class DropsTest : public ::testing::Test {
protected:
    // The order matters: the analytics service is installed before analytics starts, and the run
    // mode and arena are in place before the change to Ready. The drops member is already built
    // here, since members are initialised before this body runs, so its holder can take the icons.
    explicit DropsTest(bool allowsCombatProgression = true) {
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics));
        StartAnalyticsGranted(host);
        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        gameplay->SetRunMode(std::make_unique<ProgressionRunMode>(&log, allowsCombatProgression));
        arena = engine::GameObject::Create("arena")->AddComponent<EnvironmentControl>();
        gameplay->environmentControl = arena;
        gameplay->ChangeState(GameplayState::Ready);
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        hero->Init({.RatePunch = 1, .Health = 100});
        AddCollectedSlots(*arena, 5);
        GiveDropIcons(*drops.holder);
    }

    CombatStats& Stats() const { return *hero->GetCombatStats(); }
    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& event : analytics->Events()) count += event.name == name ? 1 : 0;
        return count;
    }
    // A drop thrown from startPos, away from a hero at the origin.
    EconomyControl* Throw(EconomyType type, float amount, float fortuneBonus = 0,
                          engine::Vector3 startPos = {3.0f, 1.0f, 0.0f}) {
        EconomyControl* drop = drops.Take(type);
        drop->AnimateDrop(startPos, engine::Vector3(0.0f), amount, 0, fortuneBonus, false);
        return drop;
    }

    // The host is declared before drops because members are built in this order and DropTemplates
    // creates game objects in its constructor.
    engine::TestHost host{{.frameSeconds = 0.25f}};
    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
    std::vector<std::string> log;
    GameplayManager* gameplay = nullptr;
    EnvironmentControl* arena = nullptr;
    PlayerControl* hero = nullptr;
    DropTemplates drops;
};

using Label = ShownLabel;

TEST_F(DropsTest, CollectingCreditsTheRunByKindWithItsMultipliersAndLabels) {
    struct Case {
        EconomyType type;
        float amount, fortune, goldMul, runMultiplier;
        float credited, creditedFortune;
        std::vector<Label> labels;
    };
    // Gold with a goldMul of 0.5 is scaled by 1.5: 10 becomes 15 and the fortune share 4 becomes
    // 6. The share is part of the 15, so the labels read 15 - 6 = 9 and 6. The two silver keys
    // split the same way into 1 and 1.
    const Case cases[] = {
        {EconomyType::Gold, 10, 4, 0.5f, 1, 15, 6, {{"icon/resource0", "+9"}, {"icon/resource0", "+6"}}},
        // 4.5 rounds to even.
        {EconomyType::Gem, 3, 0, 0, 1.5f, 4, 0, {{"icon/resource1", "+4"}}},
        {EconomyType::SilverKey, 2, 1, 0, 1, 2, 1, {{"icon/silver key", "+1"}, {"icon/silver key", "+1"}}},
    };
    for (const Case& c : cases) {
        CombatStats& stats = Stats();
        // Rewards pile up on the same hero, so they are emptied for the sums below to belong to
        // this case alone.
        stats.DiscardCollectedRewards(false);
        stats.SetGoldMul(c.goldMul);
        gameplay->ActiveRunRewardMultiplier = c.runMultiplier;
        // Each case's labels take free slots of the five, none finishing in between.
        const size_t labelsBefore = ShownLabels(arena->ItemCollectedRuntimes()).size();
        EconomyControl* drop = Throw(c.type, c.amount, c.fortune);
        ASSERT_TRUE(drop->Collect(false));
        EXPECT_FALSE(drop->isActiveAndEnabled()) << "back in the pool";
        float credited = 0;
        float fortune = 0;
        if (c.type == EconomyType::Gold) {
            credited = stats.GetCollectedResource(ResourceTypes::Gold);
            fortune = stats.GetCollectedFortuneBonus(ResourceTypes::Gold);
        } else if (c.type == EconomyType::Gem) {
            credited = stats.GetCollectedResource(ResourceTypes::Gem);
            fortune = stats.GetCollectedFortuneBonus(ResourceTypes::Gem);
        } else {
            credited = static_cast<float>(stats.GetCollectedKeyCount(KeyType::Silver));
            fortune = static_cast<float>(stats.GetCollectedFortuneBonus(KeyType::Silver));
        }
        EXPECT_FLOAT_EQ(credited, c.credited) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(fortune, c.creditedFortune) << static_cast<int>(c.type);
        // Labels of earlier cases are still showing, so only those past the old count are
        // compared; the cases use 2 + 1 + 2 = 5, all the slots the fixture adds.
        const std::vector<Label> all = ShownLabels(arena->ItemCollectedRuntimes());
        EXPECT_EQ(std::vector<Label>(all.begin() + static_cast<std::ptrdiff_t>(labelsBefore), all.end()),
                  c.labels)
            << static_cast<int>(c.type);
        EXPECT_FALSE(drop->Collect(true)) << "a collected drop is not collected twice";
    }
}

TEST_F(DropsTest, AVisualOnlyPieceCreditsNothingAndAMissingHeroLeavesTheDropCollectable) {
    EconomyControl* piece = drops.Take(EconomyType::Gold);
    piece->AnimateDrop({3, 1, 0}, engine::Vector3(0.0f), 0, 0, 0, true);
    EXPECT_TRUE(piece->Collect(false));
    EXPECT_EQ(Stats().GetCollectedResource(ResourceTypes::Gold), 0);
    EXPECT_TRUE(ShownLabels(arena->ItemCollectedRuntimes()).empty());

    EconomyControl* gem = Throw(EconomyType::Gem, 2);
    // Without a hero there is nobody to credit, so Collect must fail and leave the drop active for
    // a later try.
    engine::DestroyImmediate(hero->gameObject());
    EXPECT_FALSE(gem->Collect(true));
    EXPECT_FALSE(gem->IsCollected());
    EXPECT_TRUE(gem->isActiveAndEnabled());
}

class ExperienceDropsTest : public DropsTest, public ::testing::WithParamInterface<bool> {
protected:
    // GetParam is static in GoogleTest, so it can be read here while the base is still being
    // constructed.
    ExperienceDropsTest() : DropsTest(GetParam()) {}
};

TEST_P(ExperienceDropsTest, ExperienceIsCreditedOnlyWhereTheModeAllowsCombatProgression) {
    Stats().SetExpMul(0.5f);
    const float before = Stats().Experience();
    ASSERT_TRUE(Throw(EconomyType::EXP, 4, 2)->Collect(false));
    // An experience multiplier of 0.5 turns 4 into 6; the fortune of 2 adds nothing on top. Where
    // progression is refused the drop is still collected, only without credit.
    EXPECT_FLOAT_EQ(Stats().Experience() - before, GetParam() ? 6.0f : 0.0f);
    EXPECT_TRUE(ShownLabels(arena->ItemCollectedRuntimes()).empty());
}

INSTANTIATE_TEST_SUITE_P(Progression, ExperienceDropsTest, ::testing::Bool());

TEST(EconomyControlTest, GoldPiecesRollBetweenTheClampedCounts) {
    engine::TestHost host;
    struct Case {
        int min, max, low, high;
    };
    // The expected bounds show the rules: counts stay within 1 and 16, and a minimum above the
    // maximum trades places with it, so 20 and 3 roll from 3 to 16 and two zeros always give 1.
    for (const Case& c : {Case{20, 3, 3, 16}, Case{0, 0, 1, 1}, Case{2, 2, 2, 2}}) {
        engine::GameObject* object = engine::GameObject::Create("drop");
        auto* drop = object->AddComponent<EconomyControl>();
        drop->minGoldVisualDropCount = c.min;
        drop->maxGoldVisualDropCount = c.max;
        int low = 100;
        int high = -100;
        // With at most 14 possible counts, 400 even rolls are very unlikely to miss either end.
        for (int i = 0; i < 400; ++i) {
            const int count = drop->RollGoldVisualDropCount();
            low = std::min(low, count);
            high = std::max(high, count);
        }
        EXPECT_EQ(low, c.low) << c.min << "," << c.max;
        EXPECT_EQ(high, c.high) << c.min << "," << c.max;
        EXPECT_EQ(drop->MaxGoldVisualDropCount(), c.high);
    }
}

TEST_F(DropsTest, TheNinthLandingTryAimsOneSeparationFarther) {
    const engine::Vector3 start(2.0f, 1.0f, 2.0f);
    // A blocker on the fall point keeps 1.5 clear around it, more than the fixed throw of 1.
    EconomyControl* blocker = drops.Take(EconomyType::Gem);
    blocker->minDropDistance = blocker->maxDropDistance = 0;
    blocker->minDropSeparation = 1.5f;
    blocker->ReserveGroundPosition(start, engine::Vector3(0.0f), 0);
    EconomyControl* drop = drops.Take(EconomyType::Gem);
    drop->minDropDistance = drop->maxDropDistance = 1;
    drop->minDropSeparation = 0.75f;
    // Eight tries at distance 1 fail against the blocker's 1.5; the ninth adds the drop's own
    // separation, 1 + 0.75 = 1.75, which clears it.
    drop->ReserveGroundPosition(start, engine::Vector3(0.0f), 0);
    const engine::Vector3 spot = drop->ReservedGroundPosition();
    EXPECT_NEAR(std::hypot(spot.x - start.x, spot.z - start.z), 1.75f, 1e-4f);
    EXPECT_EQ(spot.y, 0);

    // A drop falling on the hero lands along its negated forward direction (within the first try's 20°).
    EconomyControl* onHero = drops.Take(EconomyType::Ruby);
    // Hero and fall point share x and z, so there is no direction away from the hero to use. The
    // fall point is about 9.9 from the earlier one, so the drops above do not crowd it.
    onHero->ReserveGroundPosition({-5, 0, -5}, {-5, 3, -5}, 0);
    const engine::Vector3 landed = onHero->ReservedGroundPosition() - engine::Vector3(-5, 0, -5);
    EXPECT_LT(landed.z, 0);
    // The sideways offset may be at most tan 20°, about 0.364, of the backward one, which keeps
    // the landing in the cone.
    EXPECT_LE(std::abs(landed.x), std::tan(20.0f * 3.14159265f / 180.0f) * -landed.z + 1e-4f);
}

TEST_F(DropsTest, PauseFreezesAFallAndAThrownDropFliesToTheHeroAndIsCollected) {
    EconomyControl* drop = Throw(EconomyType::Gem, 2);
    host.Step();
    const engine::Vector3 falling = drop->transform()->position();
    ASSERT_TRUE(gameplay->PauseGameplay());
    host.Step(4);
    EXPECT_EQ(drop->transform()->position(), falling);
    ASSERT_TRUE(gameplay->ResumeGameplay());
    host.Step();
    EXPECT_NE(drop->transform()->position(), falling);
    // Fall, idle, push and flight take under 2.5 gameplay seconds at the defaults.
    host.StepUntil([&] { return !drop->isActiveAndEnabled(); }, 12);
    EXPECT_FLOAT_EQ(Stats().GetCollectedResource(ResourceTypes::Gem), 2);
    EXPECT_EQ(EconomyControl::ActiveDropCount(), 0u);
}

TEST_F(DropsTest, TheRunsEndCollectsEveryDropOnAWinAndOnlyPersistentRewardsOnALoss) {
    for (const bool isLoss : {false, true}) {
        Stats().DiscardCollectedRewards(false);
        for (int type = 0; type <= static_cast<int>(EconomyType::Diamond); ++type)
            Throw(static_cast<EconomyType>(type), 2);
        host.Step();
        gameplay->FinalizeRunRewards(isLoss);
        EXPECT_EQ(EconomyControl::ActiveDropCount(), 0u);
        EXPECT_FLOAT_EQ(Stats().GetCollectedResource(ResourceTypes::Gold), 2);
        for (const ResourceTypes kind : {ResourceTypes::Gem, ResourceTypes::Ruby, ResourceTypes::Diamond})
            EXPECT_FLOAT_EQ(Stats().GetCollectedResource(kind), 2) << static_cast<int>(kind);
        // Sun and keys are not credited on a loss, yet their drops are gone as well: leaving the
        // field does not imply a credit.
        EXPECT_FLOAT_EQ(Stats().GetCollectedResource(ResourceTypes::Sun), isLoss ? 0 : 2);
        EXPECT_EQ(Stats().GetCollectedKeyCount(KeyType::Silver), isLoss ? 0 : 2);
        EXPECT_EQ(Stats().GetCollectedKeyCount(KeyType::Gold), isLoss ? 0 : 2);
    }
}

TEST_F(DropsTest, AWinCreditsFallingExperienceWhileItsLevelUpsWaitAndTheRunStaysEnded) {
    auto levels = std::make_shared<LevelExpRequirementSO>();
    levels->ExpRequirements = {5, 5, 5};
    drops.holder->LevelExpRequirement = levels;
    ASSERT_EQ(EventCount("game_start"), 1);
    const int level = Stats().Level();
    Throw(EconomyType::EXP, 12);
    host.Step();
    gameplay->ChangeState(GameplayState::EndGame);
    // At 5 experience a level, 12 pays for two levels and leaves 2.
    EXPECT_GE(Stats().Level(), level + 2);
    // Ten frames give a waiting level-up the time to take the run out of EndGame or start it anew,
    // which the state and the single game_start rule out.
    host.Step(10);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    EXPECT_EQ(EventCount("game_start"), 1);
    EXPECT_EQ(EconomyControl::ActiveDropCount(), 0u);
}

TEST_F(DropsTest, ClearingTheRunReturnsEveryDropUncollected) {
    Throw(EconomyType::Gold, 5);
    Throw(EconomyType::Sun, 5);
    gameplay->ChangeState(GameplayState::MainMenu);
    EXPECT_EQ(EconomyControl::ActiveDropCount(), 0u);
    EXPECT_EQ(Stats().GetCollectedResource(ResourceTypes::Gold), 0);
}

}  // namespace
}  // namespace game::testing
